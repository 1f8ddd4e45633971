#!/usr/bin/env bash
# Fails when a link or picture in the README or docs/ points at a file that
# is not there, or at a heading its file does not have: the pages moved
# apart, and a dead link is what a newcomer meets first.
# Usage: scripts/check-doc-links.sh
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - README.md docs/*.md <<'PY'
import os, re, sys

def anchors(path):
    # GitHub's rule: lower case, punctuation dropped, blanks made hyphens.
    names = set()
    fenced = False
    for line in open(path, encoding='utf-8'):
        if line.startswith('```'):
            fenced = not fenced
        elif not fenced and re.match(r'#{1,6} ', line):
            text = line.lstrip('#').strip().lower()
            names.add(re.sub(r'[^\w\- ]', '', text).replace(' ', '-'))
    return names

bad = 0
for page in sys.argv[1:]:
    text = open(page, encoding='utf-8').read()
    text = re.sub(r'```.*?```', '', text, flags=re.S)
    for target in re.findall(r'\]\(([^)\s]+)\)', text):
        if re.match(r'[a-z]+:', target):
            continue
        path, _, anchor = target.partition('#')
        file = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        if not os.path.isfile(file):
            print(f'{page}: {target}: no file {file}')
            bad += 1
        elif anchor and file.endswith('.md') and anchor not in anchors(file):
            print(f'{page}: {target}: {file} has no heading #{anchor}')
            bad += 1
if bad:
    sys.exit(1)
print('documentation links: every file and heading is there')
PY
