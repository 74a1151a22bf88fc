# The analysis of the merged descriptors, once: the principal components,
# the scores, the contours, the report and the pages.


rule pca:
    input:
        result(".nef"),
    output:
        result(".pcr"),
    log:
        log_file("pca"),
    benchmark:
        benchmark_file("pca")
    resources:
        **sample_resources("pca"),
    params:
        tellix=TELLIX,
        options=options("pca"),
    shell:
        JOB_LINE + "{params.tellix:q} pca {input:q} -o {output:q} {params.options:q} >> {log:q} 2>&1"


rule scores:
    input:
        nef=result(".nef"),
        pcr=result(".pcr"),
    output:
        result(".pcs"),
    log:
        log_file("scores"),
    benchmark:
        benchmark_file("scores")
    resources:
        **sample_resources("scores"),
    params:
        tellix=TELLIX,
        options=options("scores"),
    shell:
        JOB_LINE + "{params.tellix:q} scores {input.nef:q} {input.pcr:q} -o {output:q}"
        " {params.options:q} >> {log:q} 2>&1"


rule contours:
    input:
        result(".pcr"),
    output:
        result(".pcc"),
    log:
        log_file("contours"),
    benchmark:
        benchmark_file("contours")
    resources:
        **sample_resources("contours"),
    params:
        tellix=TELLIX,
        options=options("contours"),
    shell:
        JOB_LINE + "{params.tellix:q} contours {input:q} -o {output:q} {params.options:q}"
        " >> {log:q} 2>&1"


rule report:
    input:
        result(".pcr"),
    output:
        result(".txt"),
    log:
        log_file("report"),
    benchmark:
        benchmark_file("report")
    resources:
        **sample_resources("report"),
    params:
        tellix=TELLIX,
        options=options("report"),
    shell:
        JOB_LINE + "{params.tellix:q} report {input:q} -o {output:q} {params.options:q}"
        " >> {log:q} 2>&1"


rule pages:
    input:
        result(".pcc"),
    output:
        result(".pdf"),
    log:
        log_file("pages"),
    benchmark:
        benchmark_file("pages")
    resources:
        **sample_resources("pages"),
    params:
        tellix=TELLIX,
        options=options("pages"),
    shell:
        JOB_LINE + "{params.tellix:q} pages {input:q} -o {output:q} {params.options:q}"
        " >> {log:q} 2>&1"
