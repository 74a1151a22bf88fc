# The batches' chain codes and descriptors, merged in the order of the
# batches, which is the images' order. The merge runs in the batch folder
# and names the files there, so that thousands of batches make a command
# one job can run.


def merge_rule_params(extension):
    return {
        "tellix": TELLIX,
        "folder": BATCH_FOLDER,
        "parts": [batch + extension for batch in BATCHES],
        "output": os.path.abspath(result(extension)),
    }


MERGE_SHELL = (
    JOB_LINE + "(cd {params.folder:q} && exec {params.tellix:q} merge {params.parts:q}"
    " -o {params.output:q}) >> {log:q} 2>&1"
)


rule merge_chains:
    input:
        [part(batch, ".chc") for batch in BATCHES],
    output:
        result(".chc"),
    log:
        log_file("merge_chains"),
    benchmark:
        benchmark_file("merge_chains")
    resources:
        **sample_resources("merge_chains"),
    params:
        **merge_rule_params(".chc"),
    shell:
        MERGE_SHELL


rule merge_descriptors:
    input:
        [part(batch, ".nef") for batch in BATCHES],
    output:
        result(".nef"),
    log:
        log_file("merge_descriptors"),
    benchmark:
        benchmark_file("merge_descriptors")
    resources:
        **sample_resources("merge_descriptors"),
    params:
        **merge_rule_params(".nef"),
    shell:
        MERGE_SHELL
