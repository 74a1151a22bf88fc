#include "ui/file_filter.h"

#include <QStringList>

namespace tellix {
namespace {

// The Qt patterns for one pattern of the VCL form.
QStringList QtPatterns(const QString& pattern) {
  if (pattern == QLatin1String("*.*")) return {QStringLiteral("*")};
  if (!pattern.startsWith(QLatin1String("*."))) return {pattern};
  // Lower and upper case first; the name as written too when it is mixed.
  QStringList patterns{pattern.toLower(), pattern.toUpper(), pattern};
  patterns.removeDuplicates();
  return patterns;
}

}  // namespace

QString QtFileFilter(const QString& vclFilter) {
  const QStringList parts = vclFilter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (!trimmed.isEmpty()) patterns += QtPatterns(trimmed);
    }
    patterns.removeDuplicates();
    if (patterns.isEmpty()) continue;
    const QString description = parts[i].trimmed();
    const QString list = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    filters += description.isEmpty() ? list : description + QLatin1Char(' ') + list;
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace tellix
