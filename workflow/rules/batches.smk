# Each batch of images traced and converted on its own: one job each.
# Tracing runs in the image folder and names the images there, so that the
# command of a large batch stays short; "./" keeps a name that begins with
# "-" from reading as an option. Trace and efa report a failed image or
# record, skip it and exit with 1 once their file is complete; the job
# then counts as done and its log names what was skipped.


rule trace:
    input:
        lambda w: [os.path.join(IMAGES, name) for name, _ in BATCHES[w.batch]],
    output:
        part("{batch}", ".chc"),
    log:
        log_file("trace", "{batch}"),
    benchmark:
        benchmark_file("trace", "{batch}")
    threads: THREADS
    resources:
        mem_mb=lambda w, threads, attempt: attempt * trace_memory(w.batch, threads),
        runtime=lambda w, threads, attempt: attempt * trace_runtime(w.batch, threads),
    params:
        tellix=TELLIX,
        folder=IMAGES,
        names=lambda w: ["./" + name for name, _ in BATCHES[w.batch]],
        output=lambda w, output: os.path.abspath(output[0]),
        options=lambda w, resources: trace_options(resources.mem_mb),
    shell:
        JOB_LINE + "(cd {params.folder:q} && exec {params.tellix:q} trace {params.names:q}"
        " -o {params.output:q} --jobs {threads} {params.options:q}) >> {log:q} 2>&1"
        " || test $? -eq 1"


rule efa:
    input:
        part("{batch}", ".chc"),
    output:
        part("{batch}", ".nef"),
    log:
        log_file("efa", "{batch}"),
    benchmark:
        benchmark_file("efa", "{batch}")
    threads: THREADS
    resources:
        mem_mb=lambda w, threads, attempt: attempt * efa_memory(threads),
        runtime=lambda w, attempt: attempt * efa_runtime(w.batch),
    params:
        tellix=TELLIX,
        options=options("efa"),
    shell:
        JOB_LINE + "{params.tellix:q} efa {input:q} -o {output:q} --keep-going"
        " --jobs {threads} {params.options:q} >> {log:q} 2>&1 || test $? -eq 1"
