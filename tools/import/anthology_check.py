#!/usr/bin/env python3
"""Cross-checks the shipped poems against the curated anthologies of the chinese-poetry package
(唐诗三百首 of quantangshi and of mengxue, 千家诗, 宋词三百首): every shipped text that holds an
anthology poem of the same length with one to three characters otherwise is a difference. Each
is settled by a reviewed row of variants.py: an erratum (ERRATA) mends the shipped text, or the
anthology's copy, to the reading poets know; a kept reading (KEPT) or a kept form (FORMS) says
why the shipped text stays as it is. What no row settles is listed as unresolved.

    tools/import/anthology_check.py [--all] [SIMPLIFIED_DIR] [CONTENT_DIR]

Prints one line an unresolved difference (with --all also each settled one and its row), the
counts by kind of settlement, and how the errata rows stand to the anthologies. Exits 1 while a
difference is unresolved. Changes nothing.
"""
import collections
import difflib
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import ERRATA, FORMS, KEPT, Normaliser  # noqa: E402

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


def aligned(h, b):
    """The stretch of `b` that lines up with `h` around their longest common run, or None."""
    m = difflib.SequenceMatcher(None, h, b, autojunk=False).find_longest_match(0, len(h), 0, len(b))
    window = b[max(0, m.b - m.a):max(0, m.b - m.a) + len(h)]
    return window if len(window) == len(h) else None


FORM_PAIRS = {(shipped, other) for shipped, other, _ in FORMS}
# The kept readings and forms that settled a difference in this run.
SETTLING = set()


def settled(h, b):
    """How the reviewed rows settle an anthology text `h` against a shipped block `b`: the kind
    ('reading', 'other poem', 'form') and the rows used, or None where something is left over."""
    used = []
    for kept, other, kind, why in KEPT:
        if han(other) in h and han(kept) in b:
            h = h.replace(han(other), han(kept))
            used.append((kind, '%s（选本作%s）：%s' % (kept, other, why)))
            SETTLING.add(kept)
    window = aligned(h, b)
    if window is None:
        return None
    for a, c in zip(h, window):
        if a != c:
            if (c, a) not in FORM_PAIRS:
                return None
            why = next(w for s, o, w in FORMS if (s, o) == (c, a))
            used.append(('form', '%s（选本作%s）：%s' % (c, a, why)))
            SETTLING.add(c + a)
    kinds = {k for k, _ in used}
    kind = 'other poem' if 'other poem' in kinds else 'reading' if 'reading' in kinds else 'form'
    return kind, [row for _, row in used]


def differences(src, content, normalise=None):
    """Every difference of an anthology poem from a shipped text: (book, author, title, path,
    [(the anthology's characters around it, the shipped character)], settlement or None)."""
    normalise = normalise or Normaliser()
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
            window = aligned(h, b)
            if window is None or window == h:
                continue
            diff = [(h[max(0, j - 3):j + 4], window[j]) for j in range(len(h)) if h[j] != window[j]]
            if 0 < len(diff) <= 3:
                found.setdefault((author, title, str(diff)), (book, author, title, path, diff, settled(h, b)))
    return list(found.values())


def errata_against(src):
    """How the errata rows stand to the anthologies of the data: how many mend a line to the
    reading an anthology prints, how many of those also mend an anthology copy that has the
    slip, and how many mend lines everyone knows that these anthologies do not hold."""
    texts = [han(t) for _, _, _, t in anthologies(src, Normaliser(errata=False))]
    out = collections.Counter()
    for old, new, _ in ERRATA:
        if any(han(new) in t for t in texts):
            out['as printed'] += 1
            if any(han(old) in t for t in texts):
                out['also in an anthology copy'] += 1
        else:
            out['not in the anthologies'] += 1
    return out


def main(argv):
    everything = '--all' in argv
    argv = [a for a in argv if a != '--all']
    src = argv[0] if argv else os.path.join(ROOT, 'build', 'import', 'simplified')
    content = argv[1] if len(argv) > 1 else os.path.join(ROOT, 'content')
    found = differences(src, content)
    kinds = collections.Counter()
    for book, author, title, path, diff, how in found:
        if how is None or everything:
            print('%s %s《%s》 %s: %s%s' % (book, author, title, path,
                                           '；'.join('%s→%s' % (a, b) for a, b in diff),
                                           '' if how is None else '  [%s] %s' % (how[0], ' | '.join(how[1]))))
        kinds[how[0] if how else 'unresolved'] += 1
    print('%d differences unresolved' % kinds['unresolved'])
    print('%d settled by keeping the shipped text: %d reading, %d other poem, %d form' % (
        kinds['reading'] + kinds['other poem'] + kinds['form'], kinds['reading'], kinds['other poem'], kinds['form']))
    idle = [k for k, _, _, _ in KEPT if k not in SETTLING] + [s + o for s, o, _ in FORMS if s + o not in SETTLING]
    if idle:
        print('%d kept rows settle no difference: %s' % (len(idle), '、'.join(idle)))
    rows = errata_against(src)
    print('%d errata rows: %d to the reading an anthology prints (%d of them also mend a copy in '
          'another anthology), %d to lines the anthologies do not hold' % (
              len(ERRATA), rows['as printed'], rows['also in an anthology copy'], rows['not in the anthologies']))
    return 1 if kinds['unresolved'] else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
