#!/usr/bin/env python3
"""Chooses the examples (例一 to 例五) of the couplet forms that the regulated verse cannot fill
(四言, 六言 and every form of several clauses) from the open data of the chinese-poetry package
(MIT) and writes them into content/data/联律图谱.

    tools/import/couplet_examples.py /work/cache/import/simplified            write
    tools/import/couplet_examples.py --check /work/cache/import/simplified    compare, change nothing

The five- and seven-character forms take the 颔联 and 颈联 of 唐诗三百首 (metre_examples.py);
this script leaves them alone. The candidates here are the couplets of the primers the package
holds: 声律启蒙 (the pairs of clauses of equal length that answer each other, a long pair being
its two halves at the 「；」), 幼学琼林 and 增广贤文 (a sentence of two clauses of equal length,
or of two halves at the 「；」 whose clauses match in number and length), and the 颔联 and 颈联 of
唐诗三百首's regulated verse. 笠翁对韵 is not in the package.

A couplet is taken for a form when its clauses have the form's lengths and it fits the form's
chart by the shipped 平水韵 (the rules of the tone check the tests run: every fixed place that
the book decides right, ◎ free, a character in both tones fitting either, no 孤平 or 三平尾).
The couplets whose fixed places the book decides best come first, then the primers in the order
above, then each book's own order; no couplet serves two forms. A slot without a couplet says
so, in the placeholder's words. Re-running it reproduces its output byte for byte.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import couplet_patterns  # noqa: E402
import metre_examples as me  # noqa: E402

FOLDER = os.path.join(me.DATA, '联律图谱')
SOURCE_LINE = '据开放数据 chinese-poetry「%s」（MIT 许可）。'
SEARCHED = '开放数据 chinese-poetry 所收《声律启蒙》《幼学琼林》《增广贤文》和《唐诗三百首》律诗的颔联、颈联'
NUMBERS = '一二三四五'

# The primers: file, book, the author line, the order they are preferred in.
PRIMERS = [
    ('shenglvqimeng.json', '声律启蒙', '清·车万育'),
    # The book as the data holds it: 程登吉's, with 邹圣脉's additions.
    ('youxueqionglin.json', '幼学琼林', '明·程登吉（清·邹圣脉增补）'),
    ('zengguangxianwen.json', '增广贤文', '明清·佚名'),
]
SENTENCE_END = '。？！'

# Characters the rhyme book lists in both tones where the couplet's own words decide the tone:
# (the clause, the character, its tone there, why). A couplet whose character so read breaks
# a fixed place of the chart is not taken.
READINGS = [
    ('人生妍丑不齐', '不', '仄', '不齐: bù, the entering tone, not the level fōu'),
    ('游子爱良宵光景', '光', '平', '光景: guāng, the level tone, not the oblique guàng'),
]

# Sayings of the primers that fit a chart but are no couplet: their halves do not answer each
# other word for word. (the saying as the data writes it, why)
NOT_COUPLETS = [
    ('城门失火，殃及池鱼。', 'one sentence: a cause and what it brings'),
    ('忘恩负义，禽兽之徒。', 'a judgement: what one does, then what he is'),
    ('一言既出，驷马难追。', 'a condition and its consequence'),
    ('因风吹火，用力不多。', 'one sentence: the means, then how little it takes'),
    ('千经万典，孝义为先。', 'a topic and what is said of it'),
    ('少当少取，少输当赢！', 'a wordplay on 少 and 当, not two answering halves'),
    ('育林养虎，虎大伤人。', 'a chain: the second half picks up the first half\'s 虎'),
    ('诗书必读，不可做官。', 'two pieces of advice that do not answer each other'),
    ('人间私语，天闻若雷。', 'a noun phrase against a sentence: 私语 answers nothing in 闻若雷'),
]


def gbk(text):
    try:
        text.encode('gbk')
        return True
    except UnicodeEncodeError:
        return False


def clauses(half):
    """The clauses of one side of a couplet, each with its mark: [('两鬓风霜', '，'), ...]."""
    return re.findall('([^，；。？！]+)([，；。？！])', half)


def pair_phrase(clause):
    """A 声律启蒙 drill of paired words (「云对雨」「来鸿对去燕」), not a clause of a couplet."""
    m = re.fullmatch('(.+)对(.+)', clause)
    return bool(m) and len(m.group(1)) == len(m.group(2))


def couplets_of(sentence):
    """The couplet a sentence holds, as (upper clauses, lower clauses), or None: two halves at the
    one 「；」 whose clauses match in number and length, or two clauses of equal length."""
    if any(c in sentence for c in '、：“”‘’「」（）《》·') or not gbk(sentence):
        return None
    if sentence.count('；') == 1:
        upper, lower = sentence.split('；')
        upper, lower = clauses(upper + '；'), clauses(lower)
    elif '；' not in sentence:
        parts = clauses(sentence)
        if len(parts) != 2:
            return None
        upper, lower = parts[:1], parts[1:]
    else:
        return None
    if not upper or [len(c) for c, _ in upper] != [len(c) for c, _ in lower]:
        return None
    if any(not all(me.han(ch) for ch in c) for c, _ in upper + lower):
        return None
    return upper, lower


def sentences(text):
    return re.findall('[^%s]+[%s]' % (SENTENCE_END, SENTENCE_END), text)


def primer_couplets(source):
    out = []
    for rank, (name, book, author) in enumerate(PRIMERS):
        data = me.load_json(os.path.join(source, 'dist', 'mengxue', name))
        chapters = []
        for part in data['content']:
            if 'content' in part:
                chapters += [(part['title'], c['chapter'], c['paragraphs']) for c in part['content']]
            else:
                chapters.append((part['chapter'], None, part['paragraphs']))
        for volume, chapter, paragraphs in chapters:
            title = '·'.join([book, volume] + ([chapter.replace(' ', '')] if chapter else []))
            # 增广贤文 breaks a couplet over two paragraphs at its 「；」: the text runs on.
            for sentence in sentences(me.NORMALISE(''.join(paragraphs))):
                found = couplets_of(sentence)
                if found is None or sentence in dict(NOT_COUPLETS):
                    continue
                if book == '声律启蒙' and any(pair_phrase(c) for c, _ in found[0] + found[1]):
                    continue
                out.append({'title': title, 'author': author, 'book': book, 'rank': rank,
                            'upper': found[0], 'lower': found[1]})
    return out


def regulated_couplets(source):
    """The 颔联 and 颈联 of the regulated verse of 唐诗三百首."""
    out = []
    for p in me.tang_three_hundred(source):
        if p['kind'] not in ('五言律诗', '七言律诗') or len(p['lines']) != 8:
            continue
        for name, first in me.COUPLETS:
            upper, lower = p['lines'][first], p['lines'][first + 1]
            out.append({'title': '%s（%s）' % (p['title'], name), 'author': '唐·' + p['author'], 'book': '唐诗三百首',
                        'rank': len(PRIMERS), 'upper': clauses(upper), 'lower': clauses(lower)})
    return out


def read_right(pattern, couplet):
    """Whether the characters READINGS decides keep the chart's fixed places."""
    for clause, char, tone, _ in READINGS:
        at = couplet['chars'].find(clause)
        if at < 0:
            continue
        symbol = pattern[at + clause.index(char)][0]
        if symbol in '○●' and (symbol == '○') != (tone == '平'):
            return False
    return True


def document(c):
    upper = ''.join(a + b for a, b in c['upper'])
    lower = ''.join(a + b for a, b in c['lower'])
    # A couplet of one clause a side stands on one line, a longer one a side a line.
    body = upper + lower if len(c['upper']) == 1 else upper + '\n' + lower
    return '%s\n%s\n\n%s\n\n%s\n' % (c['title'], c['author'], body, SOURCE_LINE % c['book'])


def placeholder(name, slot, found):
    head = '对联格律 · %s · %s' % (name, slot)
    if found == 0:
        why = '%s中，没有分句字数合乎本格、平仄合谱的对联。' % SEARCHED
    else:
        why = '%s中，分句字数合乎本格、平仄合谱的对联只有%s副，已列于%s。' % (
            SEARCHED, couplet_patterns.numeral(found), '、'.join('例' + NUMBERS[i] for i in range(found)))
    return '%s\n\n本篇内容尚未收录：%s\n' % (head, why)


def choose(source):
    """{stem: (name, [couplets])} for every form this script fills."""
    tones = me.ShippedTones()
    candidates = primer_couplets(source) + regulated_couplets(source)
    for order, c in enumerate(candidates):
        c['order'] = order
        c['chars'] = ''.join(a for a, _ in c['upper'] + c['lower'])
    used, chosen = set(), {}
    for number, name in enumerate(couplet_patterns.FORMS, 1):
        stem = '%02d' % number
        if stem in me.COUPLET_FORMS:
            continue
        lengths = couplet_patterns.form(name)[0]
        pattern = me.parse_pattern(me.read(os.path.join(FOLDER, '格律', stem + '.txt')))
        fitting = []
        for c in candidates:
            if [len(a) for a, _ in c['upper']] != lengths or c['chars'] in used:
                continue
            undecided = me.regulated_fit(pattern, list(c['chars']), tones)
            if undecided is not None and read_right(pattern, c):
                fitting.append((undecided, c['rank'], c['order'], c))
        picked = []
        for _, _, _, c in sorted(fitting, key=lambda f: f[:3]):
            if c['chars'] not in {p['chars'] for p in picked}:
                picked.append(c)
            if len(picked) == len(me.SLOTS):
                break
        used.update(p['chars'] for p in picked)
        chosen[stem] = (name, picked)
    return chosen


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    if len(args) != 1:
        sys.exit('usage: couplet_examples.py [--check] SIMPLIFIED_PACKAGE_DIR')
    report, faults, books = [], [], {}
    for stem, (name, picked) in sorted(choose(args[0]).items()):
        for i, slot in enumerate(me.SLOTS):
            want = document(picked[i]) if i < len(picked) else placeholder(name, slot, len(picked))
            path = os.path.join(FOLDER, slot, stem + '.txt')
            if me.read(path) != want:
                if check:
                    faults.append('%s/%s' % (slot, stem))
                else:
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, 'w', encoding='utf-8', newline='\n') as f:
                        f.write(want)
        for p in picked:
            books[p['book']] = books.get(p['book'], 0) + 1
        report.append('%s %s %d' % (stem, name, len(picked)))
    if check:
        if faults:
            sys.exit('differs from a re-run: ' + ' '.join(faults))
        return
    report.append('by book: ' + ', '.join('%s %d' % kv for kv in sorted(books.items())))
    print('\n'.join(report))


if __name__ == '__main__':
    main(sys.argv[1:])
