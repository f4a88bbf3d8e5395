#!/usr/bin/env python3
"""Counts in the rhyme-group documents that tools/import/rhyme_books.py writes (content/data,
平水韵 groups 01 to 106 and the 词韵 部): the characters listed under two or more readings and
how many of them show a reading without its own 广韵 sense; heads a poet writes that are not in
their groups; GB2312 level-1 characters no 平水韵 group lists; old and variant forms left in the
glosses. Reports only, writes nothing.

    tools/import/rhyme_book_counts.py [DATA]      (default: content/data)
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import VARIANTS  # noqa: E402
from rhyme_books import GLOSS_FORMS  # noqa: E402

OLD_FORMS = set(VARIANTS) | set(GLOSS_FORMS) | {'閒'}

MARK = re.compile(r'(.)〔([^〕]*)〕')
# Heads the 广韵 files under older forms, with a group each must stand in.
HEADS = [('魂', '平水韵/13.txt'), ('裙', '平水韵/12.txt'), ('享', '平水韵/52.txt'), ('婿', '平水韵/67.txt'),
         ('间', '平水韵/15.txt'), ('间', '平水韵/75.txt'), ('闲', '平水韵/15.txt')]


def level1(c):
    try:
        b = c.encode('gb2312')
    except UnicodeEncodeError:
        return False
    return len(b) == 2 and 0xB0 <= b[0] <= 0xD7


def documents(data):
    for book, names in (('平水韵', ['%02d.txt' % n for n in range(1, 107)]),
                        ('词韵', sorted(os.listdir(os.path.join(data, '词韵'))))):
        for name in names:
            path = os.path.join(data, book, name)
            with open(path, encoding='utf-8') as f:
                yield book + '/' + name, f.read()


def reading(part):
    """(traditional form or '', group, sense) of one reading in a mark: "鬆 去声一送 发皃"."""
    words = part.split(' ')
    form = words.pop(0) if len(words) > 1 and not re.match('本|上|下|去|入|第', words[0]) else ''
    return form, words[0], ' '.join(words[1:])


def listed(text):
    """The characters a group lists: lines of characters only, and marked characters."""
    out = set()
    for line in text.split('\n'):
        if line and all('\u3400' <= c <= '\u9fff' or ord(c) > 0xffff for c in line):
            out.update(line)
    out.update(m.group(1) for m in MARK.finditer(text))
    return out


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'content', 'data')
    multi, missing, same, named = set(), set(), set(), set()
    glosses = []
    groups = {}
    for name, text in documents(data):
        groups[name] = listed(text)
        for m in MARK.finditer(text):
            c, inside = m.group(1), m.group(2)
            multi.add(c)
            parts = [reading(p) for p in re.split('[；、]', inside)]
            own = [p for p in parts if p[1] in ('本韵', '本部')]
            senses = [p[2] for p in parts]
            glosses += [s for s in senses if s]
            if any(p[0] for p in parts):
                named.add(c)
            if not own or not all(senses):
                missing.add(c)
            if len([s for s in senses if s]) != len(set(s for s in senses if s)):
                same.add(c)
    print('characters under two or more readings: %d' % len(multi))
    print('  a reading without a sense shown: %d (%d common: GB2312 level 1)'
          % (len(missing), len([c for c in missing if level1(c)])))
    print('  two readings showing the same sense: %d' % len(same))
    print('  a reading of another word named by its traditional form: %d' % len(named))
    for c, where in (('听', '平水韵/41.txt'), ('听', '平水韵/42.txt'), ('胜', '平水韵/24.txt')):
        print('  %s in %s: %s' % (c, where, 'yes' if c in groups.get(where, ()) else 'no'))
    for c, where in HEADS:
        print('  %s in %s: %s' % (c, where, 'yes' if c in groups.get(where, ()) else 'NO'))
    ping = set().union(*(v for k, v in groups.items() if k.startswith('平水韵')))
    absent = [chr(c) for c in range(0x4e00, 0xa000) if level1(chr(c)) and chr(c) not in ping]
    print('GB2312 level-1 characters in no 平水韵 group: %d' % len(absent))
    print('  ' + ''.join(sorted(absent, key=lambda c: c.encode('gb2312'))))
    counts = {}
    for g in glosses:
        for c in g:
            if c in OLD_FORMS:
                counts[c] = counts.get(c, 0) + 1
    print('variant forms in glosses: %d (%s)' % (sum(counts.values()),
          ' '.join('%s×%d' % kv for kv in sorted(counts.items(), key=lambda kv: -kv[1]))))


if __name__ == '__main__':
    main()
