#!/usr/bin/env python3
"""Writes the explanation (释疑) of a common qu tune that has none yet into
content/data/常用曲谱/释疑, from what is certain: the 宫调 of the tune's catalogue caption
(［黄钟］节节高), the tunes a 带过曲 joins (its name says so), and counts over the works the
chinese-poetry package (MIT) files under the tune in its 元曲 collection: how many pieces,
how many lines they have, and the characters per line of the most frequent shape. The works are
found as tools/import/metre_examples.py finds the tune's examples, so the examples the tree
ships are among the pieces counted. A tune the data holds no piece of keeps its placeholder.

    tools/import/unpack.sh /work/cache/import      # once: unpack and convert to simplified
    tools/import/tune_notes.py /work/cache/import/simplified
    tools/import/tune_notes.py --check /work/cache/import/simplified   compare, change nothing

The counts take the data's text as it stands: a line is what the data's punctuation closes, and
its characters include any 衬字. Nothing is said of rhymes: the data does not mark them. An
explanation written by hand (one without the source line this script ends on) is kept.
Re-running it reproduces its output byte for byte.
"""
import os
import re
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import metre_examples as me  # noqa: E402

FOLDER = os.path.join(me.DATA, '常用曲谱', '释疑')
SOURCE_LINE = '以上数目据开放数据 chinese-poetry「元曲」（MIT 许可）统计。'
CI_FOLDER = os.path.join(me.DATA, '常用词谱', '释疑')
CI_SOURCE_LINE = '以上数目据开放数据 chinese-poetry「宋词」（MIT 许可）统计。'
SEARCH_TABLE = os.path.join(me.ROOT, 'metre', 'tables', 'common_ci_search.cpp')

# The 宫调 as the caption writes it, and as a sentence names it.
MODES = {'黄钟': '黄钟宫', '正宫': '正宫', '仙吕': '仙吕宫', '南吕': '南吕宫', '中吕': '中吕宫',
         '商调': '商调', '越调': '越调', '双调': '双调', '小石调': '小石调'}

# The tail of a 带过曲 of three tunes, as the caption runs the two later ones together.
JOINED = {'感皇恩采茶歌': ('感皇恩', '采茶歌'), '清江引碧玉箫': ('清江引', '碧玉箫'), '鹊踏枝寄生草': ('鹊踏枝', '寄生草'),
          '朝天子四换头': ('朝天子', '四换头'), '朝天子四边静': ('朝天子', '四边静')}

DIGITS = '零一二三四五六七八九'


def numeral(n):
    """A count in Chinese numerals, as the explanations write it (十二, 二十九, 一百零五)."""
    if n < 10:
        return DIGITS[n]
    if n < 20:
        return '十' + (DIGITS[n % 10] if n % 10 else '')
    if n < 100:
        return DIGITS[n // 10] + '十' + (DIGITS[n % 10] if n % 10 else '')
    rest = n % 100
    head = DIGITS[n // 100] + '百'
    if rest == 0:
        return head
    if rest < 10:
        return head + '零' + DIGITS[rest]
    return head + (('一' + numeral(rest)) if rest < 20 else numeral(rest))


def quantity(n):
    """A count of pieces: 两首, not 二首."""
    return '两' if n == 2 else numeral(n)


def shape(text):
    """The characters of each line of a piece: a line is what the punctuation closes."""
    return tuple(n for n in (sum(1 for c in s if me.han(c)) for s in re.split('[%s]' % me.PUNCT, text)) if n)


def pieces_of(entry, number, works, tune_names):
    """The works of the data filed under a tune, as metre_examples.py takes its candidates."""
    mode, tune = entry[1:].split('］')
    tune = me.QU_TUNE_NAMES.get(tune, tune)
    if '带过' in tune:
        parts = tune.split('带过')
        names = [parts[0] + '带过' + parts[1], parts[0] + '带' + parts[1], parts[0] + '过' + parts[1]]
    else:
        names = [tune]
    candidates = [w for w in works if w['mode'] == mode and any(
        w['rest'].startswith(n) and not w['rest'][len(n):].startswith(('过', '带', '兼') + tune_names) for n in names)]
    metre = me.read(os.path.join(me.DATA, '常用曲谱', '格律', '%02d.txt' % number))
    if metre:
        candidates = [me.first_piece(w, metre) for w in candidates]
    candidates = me.without_sets(candidates)
    sizes = sorted(sum(1 for c in w['text'] if me.han(c)) for w in candidates)
    usual = sizes[len(sizes) // 2] if sizes else 0
    return [w for w in candidates if abs(sum(1 for c in w['text'] if me.han(c)) - usual) <= usual / 4
            and not re.search(r'[0-9]', w['author'])]


def note(entry, pieces):
    mode, tune = entry[1:].split('］')
    if '带过' in tune:
        first, rest = tune.split('带过')
        parts = (first,) + JOINED.get(rest, (rest,))
        head = '%s，带过曲，属%s，由%s%s调连成。' % (
            tune, MODES[mode], ''.join('「%s」' % p for p in parts), quantity(len(parts)))
    else:
        head = '%s，曲牌名，属%s。' % (tune, MODES[mode])
    shapes = [shape(w['text']) for w in pieces]
    total = len(pieces)
    lines = Counter(len(s) for s in shapes)
    usual_lines, with_usual = sorted(lines.items(), key=lambda kv: (-kv[1], kv[0]))[0]
    body = ['开放数据「元曲」中单独成篇的此调曲子计%s首（组曲、套数和篇幅与同调各首相差过远的不计）。' % quantity(total)]
    if total == 1:
        # One piece shows no usual shape: it may be two run together, or carry many 衬字.
        body.append('只此一首，即例一所录，不足以定句式。')
    else:
        if with_usual == total:
            body.append('都是%s句。' % numeral(usual_lines))
        else:
            body.append('其中%s首为%s句，句数最多见。' % (quantity(with_usual), numeral(usual_lines)))
        common, times = sorted(Counter(shapes).items(), key=lambda kv: (-kv[1], kv[0]))[0]
        if times >= 2:
            body.append('句字数最常见的是%s（%s首）。' % ('、'.join(numeral(n) for n in common), quantity(times)))
        else:
            body.append('各首句字数互有出入，没有两首相同。')
    counted = '句字数照数据原文计，衬字在内；一句以标点为界。\n' if total > 1 else ''
    return '%s\n\n%s\n\n%s%s\n' % (head, ''.join(body), counted, SOURCE_LINE)


def authored(path, source_line=SOURCE_LINE):
    text = me.read(path)
    return text is not None and source_line not in text


def search_aliases():
    """The other names of each ci tune in the program's search table: its keys that are
    neither part of the tune's name nor part of another of its keys (「江南」 finds 忆江南 but
    is no name of it)."""
    keys = {}
    for key, row in re.findall(r'\{"([^"]+)", (\d+)\}', me.read(SEARCH_TABLE)):
        keys.setdefault(int(row), []).append(key)
    out = {}
    for row, tune in enumerate(me.CI_TUNES):
        mine = keys.get(row, [])
        names = [k for k in mine if k not in tune and not any(k != o and k in o for o in mine)]
        out[tune] = sorted(set(names), key=mine.index)
    return out


def ci_note(tune, aliases, works):
    head = '%s，词牌名。' % tune
    if aliases:
        head += '又名%s。' % ''.join('「%s」' % a for a in aliases)
    shapes = [shape(w['text']) for w in works]
    total = len(works)
    sizes = Counter(sum(s) for s in shapes)
    size, with_size = sorted(sizes.items(), key=lambda kv: (-kv[1], kv[0]))[0]
    body = ['开放数据「宋词」收宋人此调词%s首（有缺字的不计）。' % quantity(total)]
    if total == 1:
        body.append('这一首%s字，%s句，句字数依次为%s。' % (
            numeral(size), numeral(len(shapes[0])), '、'.join(numeral(n) for n in shapes[0])))
    else:
        if with_size == total:
            body.append('都是%s字。' % numeral(size))
        else:
            body.append('其中%s首为%s字，字数最多见。' % (quantity(with_size), numeral(size)))
        common, times = sorted(Counter(shapes).items(), key=lambda kv: (-kv[1], kv[0]))[0]
        if times >= 2:
            body.append('句字数最常见的是%s，共%s句（%s首）。' % (
                '、'.join(numeral(n) for n in common), numeral(len(common)), quantity(times)))
        else:
            body.append('各首句字数互有出入，没有两首相同。')
    return '%s\n\n%s\n\n一句以标点为界。同调异体并计在内。\n%s\n' % (head, ''.join(body), CI_SOURCE_LINE)


def ci_works(source):
    """The Song works of each tune, under its name or another name the data files it by."""
    by_tune = {}
    for work in me.song_ci(source):
        by_tune.setdefault(re.split('[・·]', work['tune'])[0], []).append(work)
    return {tune: by_tune.get(tune, []) + [w for a in me.ALIASES.get(tune, []) for w in by_tune.get(a, [])]
            for tune in me.CI_TUNES}


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    if len(args) != 1:
        sys.exit('usage: tune_notes.py [--check] SIMPLIFIED_PACKAGE_DIR')
    works = me.yuan_qu(args[0])
    tune_names = tuple(sorted({t for e in me.QU_ENTRIES for t in e.split('］')[1].split('带过')}))
    report, faults = [], []
    for number, entry in enumerate(me.QU_ENTRIES, 1):
        path = os.path.join(FOLDER, '%02d.txt' % number)
        if authored(path):
            report.append('%s kept' % entry)
            continue
        pieces = pieces_of(entry, number, works, tune_names)
        want = note(entry, pieces) if pieces else None
        have = me.read(path)
        if want != have:
            if check:
                faults.append(entry)
            elif want is None:
                os.remove(path)
            else:
                os.makedirs(FOLDER, exist_ok=True)
                with open(path, 'w', encoding='utf-8', newline='\n') as f:
                    f.write(want)
        report.append('%s %d pieces' % (entry, len(pieces)))
    aliases = search_aliases()
    by_tune = ci_works(args[0])
    for tune in me.CI_TUNES:
        path = os.path.join(CI_FOLDER, tune + '.txt')
        if authored(path, CI_SOURCE_LINE):
            continue
        works = by_tune[tune]
        want = ci_note(tune, aliases[tune], works) if works else None
        have = me.read(path)
        if want != have:
            if check:
                faults.append(tune)
            elif want is None:
                os.remove(path)
            else:
                with open(path, 'w', encoding='utf-8', newline='\n') as f:
                    f.write(want)
        report.append('%s %d works' % (tune, len(works)))
    if check:
        if faults:
            sys.exit('differs from a re-run: ' + ' '.join(faults))
        return
    print('\n'.join(report))


if __name__ == '__main__':
    main(sys.argv[1:])
