#!/usr/bin/env python3
"""Cross-checks the shipped poems against the curated anthologies of the chinese-poetry package
(唐诗三百首 of quantangshi and of mengxue, 千家诗, 宋词三百首): every shipped text that holds an
anthology poem of the same length with one to three characters otherwise is listed, with the
anthology's characters and the shipped ones. The errata table of variants.py mends those that
are slips of the data or of the conversion and the lines everyone knows in the common text;
what stays listed are the readings of the complete collections, which the texts keep.

    tools/import/anthology_check.py [SIMPLIFIED_DIR] [CONTENT_DIR]

Prints one line a difference and the count at the end. Changes nothing.
"""
import collections
import difflib
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import Normaliser  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))


def han(text):
    return ''.join(c for c in text if '\u3400' <= c <= '\u9fff')


def anthologies(src, normalise):
    def load(rel):
        with open(os.path.join(src, 'dist', rel), encoding='utf-8') as f:
            return json.load(f)
    out = []
    for p in load('quantangshi/唐诗三百首.json'):
        out.append(('唐诗三百首', p['author'], p['title'], normalise(''.join(p['paragraphs']))))
    for part in load('mengxue/tangshisanbaishou.json')['content']:
        for p in part['content']:
            out.append(('唐诗三百首（蒙学）', p['author'], p['chapter'], normalise(''.join(p['paragraphs']))))
    for part in load('mengxue/qianjiashi.json')['content']:
        for p in part['content']:
            pieces = p['paragraphs'] if p['paragraphs'] and not isinstance(p['paragraphs'][0], str) else [p]
            for q in pieces:
                out.append(('千家诗', re.sub(r'^（.*?）', '', p['author']), p['chapter'], normalise(''.join(q['paragraphs']))))
    for p in load('songci/宋词三百首.json'):
        out.append(('宋词三百首', p['author'], p['rhythmic'], normalise(''.join(p['paragraphs']))))
    return out


def differences(src, content):
    normalise = Normaliser()
    blocks = []
    for path in sorted(glob.glob(os.path.join(content, 'data', '**', '*.txt'), recursive=True)):
        with open(path, encoding='utf-8') as f:
            for block in f.read().split('\n\n'):
                if len(han(block)) >= 10:
                    blocks.append((os.path.relpath(path, os.path.join(content, 'data')), han(block)))
    shingles = collections.defaultdict(set)
    for i, (_, h) in enumerate(blocks):
        for k in range(0, len(h) - 6, 3):
            shingles[h[k:k + 7]].add(i)
    found = {}
    for book, author, title, text in anthologies(src, normalise):
        h = han(text)
        if len(h) < 10:
            continue
        hits = collections.Counter(i for k in range(len(h) - 6) for i in shingles.get(h[k:k + 7], ()))
        for i, _ in hits.most_common(40):
            path, b = blocks[i]
            m = difflib.SequenceMatcher(None, h, b, autojunk=False).find_longest_match(0, len(h), 0, len(b))
            window = b[max(0, m.b - m.a):max(0, m.b - m.a) + len(h)]
            if len(window) != len(h) or window == h:
                continue
            diff = [(h[max(0, j - 3):j + 4], window[j]) for j in range(len(h)) if h[j] != window[j]]
            if 0 < len(diff) <= 3:
                found.setdefault((author, title, str(diff)), (book, author, title, path, diff))
    return list(found.values())


def main(argv):
    src = argv[0] if argv else os.path.join(ROOT, 'build', 'import', 'simplified')
    content = argv[1] if len(argv) > 1 else os.path.join(ROOT, 'content')
    found = differences(src, content)
    for book, author, title, path, diff in found:
        print('%s %s《%s》 %s: %s' % (book, author, title, path,
                                     '；'.join('%s→%s' % (a, b) for a, b in diff)))
    print('%d differences' % len(found))


if __name__ == '__main__':
    main(sys.argv[1:])
