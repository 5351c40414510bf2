"""Runs elvarin-cli and errbench_readings on many lines at once, in parallel processes.

Each line is one paragraph for the checker (the command-line checker reads one paragraph
per line), so a batch of lines gives the findings of every line checked on its own. The
checker runs with the default options and without this machine's settings, personal
dictionary or lexical database: its data folders point into an empty scratch folder.
"""

import atexit
import concurrent.futures
import json
import os
import shutil
import subprocess
import tempfile


class ToolError(RuntimeError):
    pass


SCRATCH = tempfile.mkdtemp(prefix="errbench-")
atexit.register(shutil.rmtree, SCRATCH, True)
ISOLATED = dict(os.environ, ELVARIN_DATA=os.path.join(SCRATCH, "data"), XDG_DATA_HOME=os.path.join(SCRATCH, "share"),
                XDG_CONFIG_HOME=os.path.join(SCRATCH, "config"), HOME=SCRATCH)


def chunks(items, count):
    """`count` consecutive slices of about equal size (fewer when there are few items)."""
    count = max(1, min(count, len(items)))
    size = -(-len(items) // count) if items else 0
    return [items[i:i + size] for i in range(0, len(items), size)] if items else []


def run_parallel(function, parts, jobs):
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        return list(pool.map(function, parts))


def check_batch(cli, lines):
    """The findings of each line, checked as its own paragraph by `cli verifier --json`:
    one list per line of dicts with "start" and "end" in characters of the line."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        path = f.name
    try:
        done = subprocess.run([cli, "verifier", path, "--json"], capture_output=True, env=ISOLATED)
    finally:
        os.unlink(path)
    if done.returncode not in (0, 1):
        raise ToolError(f"{cli} : code {done.returncode} : {done.stderr.decode('utf-8', 'replace')[:500]}")
    findings = json.loads(done.stdout)
    starts, pos = [], 0
    for line in lines:
        starts.append(pos)
        pos += len(line) + 1
    out = [[] for _ in lines]
    index = 0
    for d in sorted(findings, key=lambda d: d["start_char"]):
        while index + 1 < len(starts) and starts[index + 1] <= d["start_char"]:
            index += 1
        base = starts[index]
        out[index].append({
            "start": d["start_char"] - base, "end": d["end_char"] - base, "category": d["category"],
            "rule": d["rule_id"], "suggestions": d.get("suggestions") or [], "message": d.get("message", ""),
        })
    return out


def check_lines(cli, lines, jobs, batch=4000):
    """check_batch over all lines, `jobs` processes at a time."""
    parts = chunks(lines, max(jobs, -(-len(lines) // batch)))
    results = run_parallel(lambda part: check_batch(cli, part), parts, jobs)
    return [findings for part in results for findings in part]


def readings_batch(tool, sentences):
    done = subprocess.run([tool], input="\n".join(sentences) + "\n", capture_output=True, encoding="utf-8")
    if done.returncode != 0:
        raise ToolError(f"{tool} : code {done.returncode} : {done.stderr[:500]}")
    rows = done.stdout.splitlines()
    if len(rows) != len(sentences):
        raise ToolError(f"{tool} : {len(rows)} lignes pour {len(sentences)} phrases")
    return [json.loads(row) for row in rows]


def readings(tool, sentences, jobs, batch=3000):
    """The token readings of each sentence (one sentence per line for the tool)."""
    parts = chunks(sentences, max(jobs, -(-len(sentences) // batch)))
    results = run_parallel(lambda part: readings_batch(tool, part), parts, jobs)
    return [row for part in results for row in part]
