#!/usr/bin/env python3
# What each thread of a process did between two moments, from the kernel's counts for each thread: its
# processor time, its time waiting for a processor, and how often it went to sleep (voluntary switches,
# which are as many wake-ups) or was put off one, each divided by the moves played meanwhile.
#   threads.py snap PID OUT [AT_EPOCH_MS]     the counts now, or at that moment
#   threads.py diff BEFORE AFTER MOVES        a line for each thread that ran
import json, os, sys, time
def snap(pid):
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            base = f"/proc/{pid}/task/{tid}"
            comm = open(f"{base}/comm").read().strip()
            run, wait, slices = map(int, open(f"{base}/schedstat").read().split())
            st = {l.split(':')[0]: int(l.split()[1]) for l in open(f"{base}/status") if 'ctxt_switches' in l}
            out[tid] = dict(comm=comm, run=run, wait=wait, slices=slices, vol=st['voluntary_ctxt_switches'], invol=st['nonvoluntary_ctxt_switches'])
        except OSError:
            pass
    return out
if sys.argv[1] == 'snap':
    if len(sys.argv) > 4:
        time.sleep(max(0, int(sys.argv[4]) / 1000 - time.time()))
    json.dump(snap(sys.argv[2]), open(sys.argv[3], 'w'))
else:
    a, b = json.load(open(sys.argv[2])), json.load(open(sys.argv[3]))
    moves = float(sys.argv[4])
    rows = []
    for tid, t in b.items():
        s = a.get(tid, dict(run=0, wait=0, slices=0, vol=0, invol=0))
        rows.append((t['comm'], tid, (t['run']-s['run'])/1e3/moves, (t['wait']-s['wait'])/1e3/moves, (t['vol']-s['vol'])/moves, (t['invol']-s['invol'])/moves))
    rows.sort(key=lambda r: -r[2])
    tot = [0,0,0,0]
    print(f"{'thread':16} {'tid':>8} {'run us/move':>11} {'wait us/move':>12} {'sleeps/move':>11} {'preempt/move':>12}")
    for r in rows:
        if r[2] + r[4] < 0.001: continue
        print(f"{r[0]:16} {r[1]:>8} {r[2]:11.2f} {r[3]:12.2f} {r[4]:11.3f} {r[5]:12.3f}")
        for i in range(4): tot[i] += r[2+i]
    print(f"{'all':16} {'':>8} {tot[0]:11.2f} {tot[1]:12.2f} {tot[2]:11.3f} {tot[3]:12.3f}")
