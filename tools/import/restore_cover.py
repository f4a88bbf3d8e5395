#!/usr/bin/env python3
"""Puts back 覆 where OpenCC's phrase tables turned it into 复 although the traditional text
means "cover, overturn" (射覆, 覆杯, 覆鼎, 覆载): each converted file is read beside the file it
came from, character by character (the conversion keeps every string's length), and a 复 that
stands for a traditional 覆 becomes 覆 again, except where 覆 means "again, in reply" and the
simplified form is 复 (反覆 repeatedly, 覆核 re-examine, 拜覆 a reply).

    tools/import/restore_cover.py PACKAGE_DIR SIMPLIFIED_DIR
"""
import os
import sys

AGAIN_BEFORE = set('反拜回答')
AGAIN_AFTER = set('核按审奏命试查信')


def restored(traditional, simplified):
    if len(traditional) != len(simplified):
        return simplified, 0
    out, n = list(simplified), 0
    for i, c in enumerate(traditional):
        if c != '覆' or out[i] != '复':
            continue
        before = traditional[i - 1] if i else ''
        after = traditional[i + 1] if i + 1 < len(traditional) else ''
        if before in AGAIN_BEFORE or after in AGAIN_AFTER:
            continue
        out[i] = '覆'
        n += 1
    return ''.join(out), n


def main(package, simplified):
    total = 0
    for dirpath, _, names in os.walk(simplified):
        for name in sorted(names):
            if not name.endswith('.json'):
                continue
            path = os.path.join(dirpath, name)
            source = os.path.join(package, os.path.relpath(path, simplified))
            with open(source, encoding='utf-8') as f:
                traditional = f.read()
            with open(path, encoding='utf-8') as f:
                text = f.read()
            new, n = restored(traditional, text)
            if n:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(new)
                total += n
    print('覆 kept: %d' % total, file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
