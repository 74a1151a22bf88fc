#!/usr/bin/env Rscript
# The figure of docs/validation.md: validated accuracy against the number of
# components, from the tables `tellix discriminate --pcs-range A:B --csv`
# writes. R draws it (Debian's r-base-core); nothing in the build or the
# tests needs R.
#
#   tools/plot_validation.R OUT.png LIMIT CHANCE_1 CHANCE_2 LABEL_1=A.csv LABEL_2=B.csv ...
#
# LIMIT is the most components the rule of Williams and Titus allows (a
# dotted line); CHANCE_1 and CHANCE_2 the accuracy of naming every object
# after the largest group in each of two groupings (dashed lines); each
# LABEL=FILE a curve, the first half drawn in blue, the second in vermilion,
# nested ones solid and others (labels holding "not nested") hollow.
args <- commandArgs(trailingOnly = TRUE)
out <- args[1]
limit <- as.numeric(args[2])
chance <- as.numeric(args[3:4])
curves <- args[-(1:4)]
png(out, width = 1400, height = 900, res = 160)
par(mar = c(4.2, 4.2, 1, 1), family = "sans")
plot(NA, xlim = c(1, 19), ylim = c(0, 1), xlab = "components (PC1 to PCK)",
     ylab = "accuracy", las = 1)
abline(v = limit + 0.5, lty = 3, col = "grey40")
abline(h = chance, lty = 2, col = c("#0072B2", "#D55E00"))
colours <- rep(c("#0072B2", "#D55E00"), each = length(curves) / 2)
for (i in seq_along(curves)) {
  parts <- strsplit(curves[i], "=", fixed = TRUE)[[1]]
  table <- read.csv(parts[2])
  nested <- !grepl("not nested", parts[1])
  lines(table$components, table$accuracy, col = colours[i], lwd = 2, lty = if (nested) 1 else 5)
  points(table$components, table$accuracy, col = colours[i], pch = if (nested) 19 else 1)
}
labels <- sapply(strsplit(curves, "=", fixed = TRUE), `[`, 1)
legend(9.5, 0.9, legend = c(labels, "naming every object after the largest group"),
       col = c(colours, "grey40"), lwd = c(rep(2, length(labels)), 1),
       lty = c(ifelse(grepl("not nested", labels), 5, 1), 2),
       pch = c(ifelse(grepl("not nested", labels), 1, 19), NA), bg = "white", cex = 0.85)
text(limit + 0.6, 0.98, "rule of Williams and Titus", adj = c(0, 1), cex = 0.8, col = "grey30")
invisible(dev.off())
