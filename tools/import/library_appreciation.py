#!/usr/bin/env python3
"""Selects the texts of the appreciation collections (唐诗鉴赏, 宋词鉴赏, 元曲鉴赏) and of the
authors' collections (名家文集) from the chinese-poetry package that tools/import/unpack.sh
unpacked and converted to simplified characters, and writes them as UTF-8 into content/.
It also writes library/tables/imported_rows.cpp, the rows of those catalogues as the programs
compile them in (caption and author of each row, the collection tree with its keys), so the
catalogue, the search keys and the documents always come from one selection.

    tools/import/library_appreciation.py [SIMPLIFIED_DIR]      write
    tools/import/library_appreciation.py --check [SIMPLIFIED_DIR]   compare, change nothing

SIMPLIFIED_DIR defaults to build/import/simplified. Re-running the script reproduces its
output byte for byte: every choice below is a fixed rule over the package's data.
"""
import collections
import difflib
import glob
import json
import math
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import Normaliser  # noqa: E402

NORMALISE = Normaliser()

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OWNED_FOLDERS = ['唐诗鉴赏', '宋词鉴赏', '元曲鉴赏', '名家文集']
TABLE_FILE = os.path.join('library', 'tables', 'imported_rows.cpp')

NO_APPRECIATION = '赏析尚未收录。'

HAN = re.compile(r'^[\u4e00-\u9fff]+$')
STRAY = re.compile(r'[<>{}\[\]\\`*#|~^$@_=+/A-Za-z\t\r\x00-\x08\ufffd]')


# --- reading the package -------------------------------------------------------------------

def load(src, rel):
    with open(os.path.join(src, rel), encoding='utf-8') as f:
        return json.load(f)


def numbered(src, pattern):
    """The package's numbered files in their own order (0, 1000, 2000, ...; named ones last)."""
    def order(path):
        m = re.search(r'\.(\d+)\.json$', path)
        return (0, int(m.group(1)), '') if m else (1, 0, path)
    return sorted(glob.glob(os.path.join(src, pattern)), key=order)


def clean_line(s):
    """One line of text as the documents show it: the package's editorial supplements "[x]"
    in the brackets Chinese editions use, a described character that no code holds as the
    sign for a character that cannot be shown, one middle dot."""
    s = s.replace('\u30fb', '\u00b7').replace('\u3000', ' ').strip()
    s = re.sub(r'\{[^{}]*\}', '□', s).replace('/', '')  # "/": a slip of the package's typing
    s = s.replace('[', '〔').replace(']', '〕').replace('<', '《').replace('>', '》')
    return NORMALISE(s)


# The editor's note after a poem of the supplements, where the text was found and what the
# editor makes of it: 「（见《会稽掇英总集》卷六）。」, 「（同前。」, 「（按：……」 and the lines that
# go on with it to the poem's end. It is no part of the poem.
SOURCE_NOTE = re.compile(r'^（(见|同前|按|案)')


def lines_of(paragraphs):
    out = []
    for p in paragraphs:
        line = clean_line(p)
        if SOURCE_NOTE.match(line):
            break
        if line:
            out.append(line)
    return out


# The notes of the modern editors inside the poems of the Tang supplements: collation notes
# that name a scholar and his reading (「（「甲」，某校作「乙」。）」), footnotes 「（〔一〕……）」 with
# their markers 〔一〕 and 〖1〗 in the text and the title, sources 「（《方舆胜览》五四）」. They are
# no part of the poem, and the package breaks lines inside them. What stays of the apparatus:
# a traditional variant, 「万（一作「百」）朵」, written after its line as 「（万 一作：百）」, all of
# a line's in one bracket; a one-character correction of the manuscript, 「金（今）」, read as
# corrected; a lacuna, 「（下缺）」; the names of a linked poem's poets and the refrains of a
# 竹枝, 「（竹枝）」, which belong to the text.
EDITOR_WORDS = re.compile(r'[「『〔〖《○：]|校|云|按|案|疑|据|见|录|补|改|引|注|本|作|原|同前|同上|当|误|讹|抄|卷')
VARIANT_NOTE = re.compile(r'^(?:[一或]作「([^「」]+)」[，、]?)+$')
LACUNA = re.compile(r'^([上下前后中]缺)。?$')
NUMERAL_MARK = re.compile(r'〔([一二三四五六七八九十○]+)〕')
OTHER_MARK = re.compile(r'〖[^〖〗]*〗')
LINE_PUNCTUATION = set('，。、？！；：“”‘’「」（）·…— ')


def _closing(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '（':
            depth += 1
        elif text[i] == '）':
            depth -= 1
            if depth == 0:
                return i
    return -1


def without_notes(lines):
    """The lines of a poem without the editors' apparatus (see above). The lines are joined
    first: the package ends a paragraph at every full stop, inside a note too."""
    text = '\n'.join(lines)
    out, variants, markers = [], [], set()
    i = 0
    while i < len(text):
        c = text[i]
        if c == '）':  # the close of a note the text no longer holds
            i += 1
            continue
        if c != '（':
            out.append(c)
            i += 1
            continue
        end = _closing(text, i)
        body = text[i + 1:end if end >= 0 else len(text)]
        flat = body.replace('\n', '')
        variant, lacuna = VARIANT_NOTE.match(flat), LACUNA.match(flat)
        if variant and end >= 0:
            words = re.findall(r'[一或]作「([^「」]+)」', flat)
            han = [k for k, ch in enumerate(out) if is_han(ch) or ch == '□']
            if len(han) >= len(words[0]) and '\n' not in ''.join(out[han[-len(words[0])]:]):
                word = ''.join(out[k] for k in han[-len(words[0]):])
                variants.append((len(out), '%s 一作：%s' % (word, '、'.join(words))))
        elif lacuna and end >= 0:
            out.append('（%s）' % lacuna.group(1))
        elif len(flat) == 1 and is_han(flat) and flat != '疑' and end >= 0:
            if out and is_han(out[-1]):
                out[-1] = flat
        elif not EDITOR_WORDS.search(flat) and len(flat) <= 4 and end >= 0:
            out.append('（%s）' % flat)  # a poet's name in a linked poem, a refrain
        else:
            markers.update(NUMERAL_MARK.findall(flat))
        if end < 0:
            break
        i = end + 1
    # The variants go after the end of their line, in one bracket: 「（群 一作：郡；把 一作：祀、持）」.
    by_end = collections.OrderedDict()
    for pos, note in variants:
        nl = pos
        while nl < len(out) and out[nl] != '\n':
            nl += 1
        by_end.setdefault(nl, []).append(note)
    for nl in sorted(by_end, reverse=True):
        out.insert(nl, '（%s）' % '；'.join(by_end[nl]))
    text = ''.join(out)
    text = NUMERAL_MARK.sub('', text) if markers else text  # a poem with footnotes: every marker
    text = OTHER_MARK.sub('', text)
    kept = []
    for line in text.split('\n'):
        line = line.strip()
        if line and not all(ch in LINE_PUNCTUATION for ch in line):
            kept.append(line)
    return kept


def tang_text(p):
    """Title and lines of a poem of the Tang set, without the editors' apparatus."""
    title = ''.join(without_notes([NUMERAL_MARK.sub('', clean_title(p['title']))]))
    title = OTHER_MARK.sub('', title)
    title = re.sub(r'（[^（）]*）', lambda m: '' if EDITOR_WORDS.search(m.group(0)[1:-1]) else m.group(0), title).strip()
    return title, without_notes(lines_of(p['paragraphs']))


def clean_title(t):
    t = clean_line(t)
    if t.count('“') != t.count('”'):  # a quotation mark the package left from its source
        t = t.replace('“', '').replace('”', '')
    t = re.sub(r'（[^（）]*）$', '', t).strip()  # an editor's note after the title
    return re.sub(r'\s+', ' ', t)


def is_clean(text):
    return not STRAY.search(text)


def popularity(r):
    """How often the package found a poem on five search engines, as one mean of logarithms."""
    return sum(math.log10(r.get(k, 0) + 1) for k in ('baidu', 'so360', 'bing', 'bing_en', 'google')) / 5


def ranked(src, poem_glob, rank_dir, rank_prefix, name_key):
    """Each poem of the numbered files with its popularity (0 where the rank file has none)."""
    poems = []
    for path in numbered(src, poem_glob):
        number = re.search(r'\.([^.]+)\.json$', path).group(1)
        items = load(src, path)
        rank_path = os.path.join(src, rank_dir, '%s.%s.json' % (rank_prefix, number))
        ranks = load(src, rank_path) if os.path.exists(rank_path) else []
        by_name = collections.defaultdict(list)
        for r in ranks:
            by_name[(r['author'], r[name_key])].append(r)
        aligned = len(ranks) == len(items)
        for i, p in enumerate(items):
            r = None
            if aligned and ranks[i]['author'] == p['author'] and ranks[i][name_key] == p[name_key]:
                r = ranks[i]
            elif by_name.get((p['author'], p[name_key])):
                r = by_name[(p['author'], p[name_key])][0]
            poems.append((p, popularity(r) if r else 0.0))
    return poems


# --- 唐诗鉴赏 ------------------------------------------------------------------------------

# Names the package's 唐诗三百首 gives for poems the anthology gives to other poets, and names
# that are no author (unknown, anonymous, "presented by").
TANG_NOT_AUTHORS = {'不详', '佚名', '无名氏', '杨敬述进', '黄拱', '朱斌', '蔡襄', '释明辩', '张佖'}
TANG_LENGTHS = {2: 113, 3: 73, 4: 3, 6: 1}
UNTITLED = re.compile(r'^(句|偈|颂|失题|诗|七言|五言|杂言|杂诗|$)')
NUMBERS = re.compile(r'^[一二三四五六七八九十百○零\d ]*$')


def named_title(title):
    """A title that names its poem: a search engine's count for "月" or "诗 二" says nothing
    about the poem."""
    head = title.split(' ')[0]
    return len(head) >= 2 and not NUMBERS.match(head) and not head.startswith(('其', '又')) and not UNTITLED.match(head) and not head.endswith(('偈', '颂'))


def tang_poems(src):
    return ranked(src, 'quantangshi/poet.tang.*.json', 'rank/poet', 'poet.tang.rank', 'title')


def eligible_poem(p):
    title = clean_title(p['title'])
    body = lines_of(p['paragraphs'])
    text = title + ''.join(body)
    return (body and named_title(title) and is_clean(text) and '□' not in text
            and '〔' not in text and '\u3000' not in title)


# Titles and lines the package's data holds wrongly, each against the poem as every edition
# prints it: (author, title in the data, what it reads, the title or line as it is).
TANG_FIXES = [
    ('骆宾王', '在岳咏蝉', 'title', '在狱咏蝉'),
    ('王勃', '杜少府之任蜀州', 'title', '送杜少府之任蜀州'),
    ('张继', '枫桥夜泊', '江枫渔父对愁眠', '江枫渔火对愁眠'),
]


def fixed_poem(author, title, lines):
    for a, t, what, right in TANG_FIXES:
        if a == author and t == title:
            if what == 'title':
                title = right
            else:
                lines = [line.replace(what, right) for line in lines]
    return title, lines


def single_biography(text):
    """The package gives some poets' biography two or three times over, the copies set apart by
    blanks and differing only in punctuation: the first copy."""
    parts = [p for p in re.split(r'\s+', text.strip()) if p]
    kept = []
    for p in parts:
        if not any(p[:8] == k[:8] for k in kept):
            kept.append(p)
    return '\n'.join(kept)


def select_tang(src, poems):
    bios = {}
    for a in load(src, 'quantangshi/authors.tang.json'):
        bios.setdefault(a['name'], single_biography(a.get('desc', '')))
    score_by_id = {p['id']: s for p, s in poems}
    by_author = collections.defaultdict(list)
    for p, s in poems:
        if eligible_poem(p):
            by_author[p['author']].append((s, p))

    rows, taken = [], set()
    quota = dict(TANG_LENGTHS)

    def take(author, candidates, source):
        if author in taken or author in TANG_NOT_AUTHORS or not HAN.match(author):
            return
        if quota.get(len(author), 0) <= 0 or not candidates:
            return
        best = max(candidates, key=lambda c: c[0])[1]  # the first of equals, in the set's order
        quota[len(author)] -= 1
        taken.add(author)
        title, lines = fixed_poem(author, *tang_text(best))
        rows.append({'author': author, 'title': title, 'lines': lines, 'bio': bios.get(author, ''), 'source': source})

    anthology = load(src, 'quantangshi/唐诗三百首.json')
    in_anthology = collections.OrderedDict()
    for p in anthology:
        if eligible_poem(p):
            in_anthology.setdefault(p['author'], []).append((score_by_id.get(p.get('id'), 0.0), p))
    for author, candidates in in_anthology.items():
        take(author, candidates, '唐诗三百首')

    # A poet's standing: the popularity of his ten best-known poems together.
    def poet_score(author):
        return sum(sorted((s for s, _ in by_author[author]), reverse=True)[:10])
    for author in sorted(by_author, key=lambda a: (-poet_score(a), a)):
        if bios.get(author) and len(rows) < 190:
            take(author, by_author[author], '全唐诗')
    assert len(rows) == 190, len(rows)
    return rows


def tang_document(row):
    out = [row['title'], row['author'], ''] + row['lines']
    bio = lines_of(row['bio'].split('\n'))
    if bio:
        out += ['', '作者简介'] + bio
    out += ['', '赏析', NO_APPRECIATION, '', '出处：《%s》' % row['source']]
    return out


# --- 宋词鉴赏 ------------------------------------------------------------------------------

SONG_NOT_AUTHORS = {'无名氏', '赵令', '赵汝'}  # 赵令, 赵汝: the package lost the name's last character
SONG_LENGTHS = {2: 138, 3: 140, 4: 4, 5: 3}
SONG_REPEAT = (100, 120)


def song_poems(src):
    return ranked(src, 'songci/ci.song.*.json', 'rank/ci', 'ci.song.rank', 'rhythmic')


def eligible_ci(p):
    body = lines_of(p['paragraphs'])
    if len(p['rhythmic']) < 2:
        return False  # a tune name the package cut short
    text = p['rhythmic'] + ''.join(body)
    return body and is_clean(text) and '□' not in text and '〔' not in text


def han_text(p):
    return ''.join(c for c in ''.join(p['paragraphs']) if '\u4e00' <= c <= '\u9fff' or c > '\U00020000')


def complete_text(p, candidates):
    """The ci of the anthology file as the complete collection holds it: the anthology file drops
    characters its font lacked (李清照's 声声慢 "如今有谁堪摘" without 堪). The same author's ci
    to the same tune whose text is nearest, when it is near enough to be the same ci."""
    text = han_text(p)
    best, best_ratio = None, 0.0
    for c in candidates:
        if clean_title(c['rhythmic']).split('・')[0] != clean_title(p['rhythmic']).split('・')[0]:
            continue
        ratio = difflib.SequenceMatcher(None, text, han_text(c), autojunk=False).ratio()
        if ratio > best_ratio:
            best, best_ratio = c, ratio
    if best is None or best_ratio < 0.9:
        sys.exit('no complete text for %s %s' % (p['author'], p['rhythmic']))
    return mended(best, ''.join(p['paragraphs']))


def is_han(c):
    return '\u3400' <= c <= '\u9fff' or c >= '\U00020000'


def mended(ci, anthology):
    """The complete collection's ci where it has a stray sign for a character (雕弓ㄇ柳) and the
    anthology file has the character in the same words (雕弓笮柳): the character."""
    paragraphs = []
    for para in ci['paragraphs']:
        out = list(para)
        for i, c in enumerate(para):
            if is_han(c) or c in '，。、？！；：“”‘’（）《》·…—' or i < 2 or i + 2 >= len(para):
                continue
            found = re.findall(re.escape(para[i - 2:i]) + '(.)' + re.escape(para[i + 1:i + 3]), anthology)
            if len(found) == 1 and is_han(found[0]):
                out[i] = found[0]
        paragraphs.append(''.join(out))
    return dict(ci, paragraphs=paragraphs)


def song_text_faults(src, root):
    """Each shipped 宋词鉴赏 text against the complete collection: the faults, empty when every
    text is a ci of its author there, character for character (after the same normalising)."""
    punctuation = set('，。、？！；：“”‘’（）《》〔〕·…— \t')
    complete = collections.defaultdict(set)
    for path in numbered(src, 'songci/ci.song.*.json'):
        for p in load(src, path):
            complete[p['author']].add(''.join(c for c in ''.join(lines_of(p['paragraphs'])) if c not in punctuation))

    def same(shipped, full):  # a stray sign of the collection stands for the character shipped
        return len(shipped) == len(full) and all(a == b or not is_han(b) for a, b in zip(shipped, full))
    faults = []
    for path in sorted(glob.glob(os.path.join(root, 'content', 'data', '宋词鉴赏', '*.txt'))):
        lines = open(path, encoding='utf-8').read().split('\n')
        author, body = lines[1], lines[3:lines.index('赏析') - 1]
        text = ''.join(c for c in ''.join(body) if c not in punctuation)
        if not any(same(text, full) for full in complete.get(author, ())):
            near = max(complete.get(author, ['']), key=lambda t: difflib.SequenceMatcher(None, text, t).ratio())
            faults.append('%s: %s, not the complete text %s' % (os.path.basename(path), text[:20], near[:20]))
    return faults


def select_song(src, poems):
    score_by_text = {}
    by_author = collections.defaultdict(list)
    for p, s in poems:
        if eligible_ci(p):
            by_author[p['author']].append((s, p))
            score_by_text.setdefault((p['author'], p['paragraphs'][0]), s)

    complete = collections.defaultdict(list)
    for p, _ in poems:
        complete[p['author']].append(p)
    anthology = collections.OrderedDict()
    for p in load(src, 'songci/宋词三百首.json'):
        # Names the package cut short are no poets' names; their ci are not taken below.
        if eligible_ci(p) and p['author'] not in SONG_NOT_AUTHORS and len(p['author']) >= 2:
            full = complete_text(p, complete[p['author']])
            anthology.setdefault(p['author'], []).append((score_by_text.get((p['author'], p['paragraphs'][0]), 0.0), full))

    def poet_score(author):
        return sum(sorted((s for s, _ in by_author[author]), reverse=True)[:10])
    # Poets the package describes, or whose ci it holds five or more of.
    known = {a['name'] for a in load(src, 'songci/author.song.json') if len((a.get('description') or '').strip('-')) > 10}
    known |= {a for a, c in by_author.items() if len(c) >= 5}
    candidates = [(a, c, '宋词三百首') for a, c in anthology.items()]
    candidates += [(a, by_author[a], '全宋词') for a in sorted(by_author, key=lambda a: (-poet_score(a), a)) if a in known]

    quota = dict(SONG_LENGTHS)
    poets, taken = [], set()
    # The lengths of the names follow the catalogue's plan as far as the known poets allow;
    # a second pass fills the rest with the next poets whatever their names' lengths.
    for keep_lengths in (True, False):
        for author, cands, source in candidates:
            if len(poets) == 284:
                break
            if author in taken or author in SONG_NOT_AUTHORS or not HAN.match(author) or not 2 <= len(author) <= 5:
                continue
            n = len(author)
            repeat = len(poets) == SONG_REPEAT[0]
            need = 2 if repeat else 1
            if keep_lengths and quota.get(n, 0) < need:
                continue
            ordered = sorted(cands, key=lambda c: -c[0])
            if repeat:  # the repeated name's second row: the poet's best-known ci to another tune
                more = [c for c in sorted(by_author[author], key=lambda c: -c[0])
                        if c[1] is not ordered[0][1] and c[1]['rhythmic'] != ordered[0][1]['rhythmic']]
                if not more:
                    continue
                ordered = [ordered[0], more[0]]
            quota[n] = quota.get(n, 0) - need
            taken.add(author)
            poets.append((author, [o[1] for o in ordered[:need]], source))
    assert len(poets) == 284, len(poets)

    def row(author, p, source):
        title = clean_title(p.get('title', ''))
        return {'author': author, 'tune': clean_title(p['rhythmic']), 'title': title,
                'lines': lines_of(p['paragraphs']), 'source': source}
    rows = [row(a, ps[0], s) for a, ps, s in poets]
    author, ps, source = poets[SONG_REPEAT[0]]
    rows.insert(SONG_REPEAT[1], row(author, ps[1], source))
    return rows


def song_heading(row):
    return row['tune'] + ('·' + row['title'] if row['title'] else '')


# A ci the data gives to one poet that is usually given to another: (poet in the data, first
# line) -> the note the document carries.
ATTRIBUTIONS = {
    ('魏夫人', '庭院深深深几许，云窗雾阁春迟。'): '作者：数据集列于魏夫人名下，又收于李清照名下；此词通常归于李清照。',
}


def song_document(row):
    note = ATTRIBUTIONS.get((row['author'], row['lines'][0]))
    return [song_heading(row), row['author'], ''] + row['lines'] + [
        '', '赏析', NO_APPRECIATION] + ([note] if note else []) + ['', '出处：《%s》' % row['source']]


# --- 元曲鉴赏 ------------------------------------------------------------------------------

MODES = ['正宫', '中吕', '南吕', '仙吕', '黄钟', '大石调', '双调', '商调', '越调', '般涉调', '小石调',
         '商角调', '高平调', '歇指调', '宫调', '角调']
MODE_TITLE = re.compile(r'^(%s)・(.+)$' % '|'.join(MODES))
# Pieces every anthology of 散曲 opens with, taken first where the package holds them.
BEST_KNOWN_QU = [
    ('马致远', '越调・天净沙秋思'), ('关汉卿', '南吕・四块玉别情'), ('关汉卿', '南吕・四块玉闲适（四首）'),
    ('贯云石', '正宫・塞鸿秋代人作'), ('张养浩', '双调・雁儿落兼清江引'),
]


def short_pieces(src):
    """Every clean 小令 of the set, in the set's order: a titled mode line, no suite following
    it, the whole text there."""
    pieces = load(src, 'yuanqu/yuanqu.json')
    # Tune names: what follows the play's name in a play's song, and every mode line; a mode
    # line's title is what follows the longest other tune name it starts with.
    pure = {p['title'].split('・', 1)[1] for p in pieces
            if '・' in p['title'] and not MODE_TITLE.match(p['title']) and not re.search(r'[，。！？；：、]', p['title'])}
    lines = {MODE_TITLE.match(p['title']).group(2) for p in pieces if MODE_TITLE.match(p['title'])}

    def split(rest):
        if rest in pure:
            return rest, ''
        tune = max((t for t in pure | lines if 2 <= len(t) < len(rest) and rest.startswith(t)
                    and not rest[len(t)].startswith(('兼', '带', '过'))), key=len, default=rest)
        return tune, rest[len(tune):]
    short = []
    for i, p in enumerate(pieces):
        m = MODE_TITLE.match(p['title'])
        if not m or not HAN.match(p['author']):
            continue
        rest = m.group(2)
        if re.search(r'[，。！？；：、]', rest):
            continue  # a line of text the package left in the title
        nxt = pieces[i + 1] if i + 1 < len(pieces) else None
        if nxt and nxt['author'] == p['author'] and not MODE_TITLE.match(nxt['title']):
            continue  # the first song of a suite
        body = lines_of(p['paragraphs'])
        text = ''.join(body)
        if not body or not is_clean(text) or '□' in text or '囗' in text:
            continue
        tune, title = split(rest)
        short.append({'author': p['author'], 'mode': m.group(1), 'tune': tune, 'title': title,
                      'lines': body, 'raw': p['title']})
    return short


def select_qu(short):
    short = [s for s in short if s['author'] != '无名氏']
    rows, used = [], set()
    for author, raw in BEST_KNOWN_QU:
        for k, s in enumerate(short):
            if s['author'] == author and s['raw'] == raw and k not in used:
                used.add(k)
                rows.append(s)
                break
    per_author = collections.OrderedDict()
    for k, s in enumerate(short):
        per_author.setdefault(s['author'], []).append(k)
    authors = sorted(per_author, key=lambda a: (-len(per_author[a]), list(per_author).index(a)))
    turn = 0
    while len(rows) < 301:
        progressed = False
        for a in authors:
            ks = [k for k in per_author[a] if k not in used]
            if turn < len(per_author[a]) and ks:
                k = ks[0]
                used.add(k)
                rows.append(short[k])
                progressed = True
                if len(rows) == 301:
                    break
        turn += 1
        assert progressed
    return rows


def qu_heading(row):
    if not row['title'] or row['title'].startswith('（'):
        return row['tune'] + row['title']
    return row['tune'] + '·' + row['title']


def qu_document(row):
    return ['【%s】%s' % (row['mode'], qu_heading(row)), row['author'], ''] + row['lines'] + [
        '', '赏析', NO_APPRECIATION, '', '出处：《元曲》']


def qu_file(k):
    return '000' if k == 300 else '%03d' % (k + 1)


# --- 名家文集 ------------------------------------------------------------------------------

# The collection tree: per era, in tree order, "title" (key: the title less its collection
# word) or "title=key". What each title holds is decided by COLLECTION_SOURCES below.
TREE = [
    ('先秦', '先秦歌谣选 诗经·国风=国风 诗经·大雅=大雅 诗经·小雅=小雅 诗经·颂=颂 宋玉赋选 屈原=屈原 孟子=孟子'),
    ('汉代', '古诗十九首=古诗十九首 汉乐府诗选 刘邦诗 贾谊赋选 庄忌赋选 司马相如赋选 东方朔赋选 王褒赋选 '
             '刘向赋选 王逸赋选 张衡诗赋选 班固诗赋选 扬雄全集 刘彻诗选 苏武诗选 李陵诗选 班婕妤诗选 '
             '卓文君诗选 秦嘉诗选 辛延年诗选 蔡邕全集 蔡琰诗全集'),
    ('三国', '曹操诗全集 曹丕诗全集 曹植诗全集 王粲诗全集 刘桢诗全集 陈琳全集 徐干全集 阮瑀全集 应玚全集 '
             '孔融全集 繁钦全集 阮籍诗全集 嵇康诗全集 诸葛亮文集 应璩诗全集'),
    ('两晋', '陶渊明全集 陆机全集 陆云全集 潘岳全集 左思全集 张华全集 张协全集 张载全集 刘琨全集 郭璞全集 '
             '傅玄全集 孙绰全集 石崇全集 王羲之全集 谢道韫诗全集 卢谌全集 束皙全集 张翰诗全集 何劭诗全集'),
    ('南北朝', '木兰辞=木兰辞 谢灵运全集 鲍照全集 谢朓全集 沈约全集 江淹全集 庾信全集 何逊诗全集 阴铿诗全集 '
               '颜延之全集 吴均全集 萧衍诗全集 萧纲诗全集 徐陵全集 王籍诗全集 陶弘景全集'),
    ('隋代', '薛道衡诗全集'),
    ('唐代', 'TANG'),
    ('五代', '李煜词全集 冯延巳词全集 孙光宪词选'),
    ('宋代', 'SONG'),
    ('元代', '关汉卿散曲杂剧选 马致远散曲杂剧选 王实甫杂剧选 白朴杂剧选 郑光祖杂剧选 纪君祥杂剧选 康进之杂剧选 '
             '高文秀杂剧选 杨显之杂剧选 石君宝杂剧选 尚仲贤杂剧选 李好古杂剧选 宫天挺杂剧选 秦简夫杂剧选 '
             '郑廷玉杂剧选 武汉臣杂剧选 吴昌龄杂剧选 孟汉卿杂剧选 李直夫杂剧选 张国宾杂剧选 杨景贤杂剧选 '
             '张可久散曲选 乔吉散曲选 张养浩散曲选 卢挚散曲选 贯云石散曲选 徐再思散曲选 元好问诗词选 萨都剌诗词选'),
    ('明代', '汤显祖戏曲选 高启诗选 唐寅诗选 杨慎诗词选 于谦诗选'),
    ('清代', '吴伟业诗选 陈维崧词选 朱彝尊词选 王士祯诗选 顾贞观词选 洪昇戏曲选 孔尚任戏曲选 纳兰性德词全集 '
             '仓央嘉措情诗选 厉鹗词选 郑燮诗选 黄景仁诗选 王国维诗词选=王国维诗 张惠言词选 龚自珍诗词选 '
             '蒋春霖词选 黄遵宪诗选 谭嗣同诗选 秋瑾诗词全集'),
    ('现代', '鲁迅旧体诗选 苏曼殊诗集 柳亚子诗词选 郁达夫全集 王国维诗选 闻一多全集 徐志摩全集 郁达夫诗词全集 '
             '朱自清全集 沈祖棻词选 朱湘全集 戴望舒全集 李叔同诗词选 于右任诗词选 沈尹默诗词选 刘大白诗选 '
             '胡适诗选 俞平伯诗选 陈独秀诗选'),
]

# 唐代: poets whose poems the set holds; "诗选" where the complete poems would be very large.
TANG_COLLECTIONS = (
    '王勃诗全集 杨炯诗全集 卢照邻诗全集 骆宾王诗全集 陈子昂诗全集 沈佺期诗全集 宋之问诗全集 杜审言诗全集 '
    '贺知章诗全集 张若虚诗全集 张九龄诗全集 王之涣诗全集 孟浩然诗全集 王昌龄诗全集 王维诗全集 李白诗全集 '
    '高适诗全集 岑参诗全集 崔颢诗全集 王翰诗全集 李颀诗全集 常建诗全集 杜甫诗选 储光羲全集 韦应物全集 '
    '刘长卿全集 钱起全集 韩翃全集 卢纶全集 李益全集 孟郊全集 韩愈全集 刘禹锡全集 白居易诗选 柳宗元全集 '
    '元稹全集 贾岛全集 李贺全集 张籍全集 王建全集 杜牧全集 李商隐全集 温庭筠全集 许浑全集 皮日休全集 '
    '陆龟蒙全集 罗隐全集 韦庄全集 韩偓全集 杜荀鹤全集 司空图全集 聂夷中全集 薛涛诗词选 鱼玄机诗词选 寒山诗选')
# 宋代, in tree order; the 43rd and 44th are keyed by the name and "词".
SONG_COLLECTIONS = (
    '林逋诗全集 范仲淹诗词全集 晏殊诗词全集 张先词全集 柳永词全集 宋祁词全集 欧阳修词全集 苏舜钦诗全集 '
    '王安石词全集 晏几道词全集 苏轼词全集 黄庭坚词全集 秦观诗词全集 贺铸词全集 晁补之词全集 周邦彦词全集 '
    '毛滂词全集 李之仪词全集 赵佶词全集 李清照诗词全集 朱敦儒词全集 叶梦得词全集 周紫芝词全集 蔡伸词全集 '
    '陈与义词全集 张元干词全集 岳飞诗词全集 陆游诗选 范成大词全集 杨万里诗选 张孝祥词全集 辛弃疾词全集 '
    '陈亮词全集 刘过词全集 姜夔诗词全集 史达祖词全集 高观国词全集 刘克庄词全集 吴文英词全集 朱淑真诗词全集 '
    '周密词全集 文天祥诗选 刘辰翁词全集=刘辰翁词 蒋捷词全集=蒋捷词 王沂孙词全集 张炎词全集 汪元量词全集 '
    '吴潜词全集 赵长卿词全集')

COLLECTION_WORDS = {
    '全集': 68, '诗全集': 42, '词全集': 38, '诗选': 28, '杂剧选': 19, '诗词选': 10, '诗词全集': 9, '赋选': 8,
    '词选': 8, '散曲选': 6, '戏曲选': 3, '诗赋选': 2, '散曲杂剧选': 2, '选': 1, '诗': 1, '文集': 1,
    '情诗选': 1, '旧体诗选': 1, '诗集': 1,
}
ERA_SIZES = {'先秦': 8, '汉代': 22, '三国': 15, '两晋': 19, '南北朝': 16, '隋代': 1, '唐代': 55, '五代': 3,
             '宋代': 49, '元代': 29, '明代': 5, '清代': 19, '现代': 19}


def collection_word(title):
    return max((w for w in COLLECTION_WORDS if title.endswith(w) and len(w) < len(title)), key=len, default=None)


def tree_rows():
    rows = []
    for era, spec in TREE:
        spec = {'TANG': TANG_COLLECTIONS, 'SONG': SONG_COLLECTIONS}.get(spec, spec)
        for item in spec.split():
            title, _, key = item.partition('=')
            word = None
            if not key:
                word = collection_word(title)
                key = title[:-len(word)]
            author = key if word else key[:-1] if title.startswith(key) and key != title else title
            rows.append({'era': era, 'title': title, 'key': key, 'word': word, 'author': author})
    check_tree(rows)
    return rows


def check_tree(rows):
    assert len(rows) == 260, len(rows)
    assert collections.Counter(r['era'] for r in rows) == collections.Counter(ERA_SIZES), \
        collections.Counter(r['era'] for r in rows)
    words = collections.Counter(r['word'] for r in rows if r['word'])
    assert words == collections.Counter(COLLECTION_WORDS), (words - collections.Counter(COLLECTION_WORDS),
                                                           collections.Counter(COLLECTION_WORDS) - words)
    titles = [r['title'] for r in rows]
    assert len(set(titles)) == 260
    keys = collections.Counter(r['key'] for r in rows)
    assert [k for k, n in keys.items() if n > 1] == ['郁达夫'], keys.most_common(3)
    for r in rows:
        assert HAN.match(r['key']) and 1 <= len(r['key']) <= 5, r
        assert r['key'] not in ERA_SIZES and r['key'] not in titles or r['key'] == r['title'], r
    song = [r for r in rows if r['era'] == '宋代']
    assert song[42]['key'] == song[42]['title'][:-3] + '词' and song[43]['key'] == song[43]['title'][:-3] + '词'
    qing, modern = [r for r in rows if r['era'] == '清代'], [r for r in rows if r['era'] == '现代']
    assert qing[12]['key'] == modern[4]['key'] + '诗'
    assert modern[3]['key'] == modern[7]['key'] and modern[3]['word'] == '全集' and modern[7]['word'] == '诗词全集'


class Collections:
    """Where each collection's poems come from in the set, and how many it takes."""

    def __init__(self, src, tang, song_ci):
        self.src = src
        self.tang = collections.defaultdict(list)
        for p, s in tang:
            self.tang[p['author']].append((p, s))
        self.song_ci = collections.defaultdict(list)
        for p, s in song_ci:
            self.song_ci[p['author']].append((p, s))
        self.song_shi = collections.defaultdict(list)
        for p, s in ranked(src, 'quantangshi/poet.song.*.json', 'rank/poet', 'poet.song.rank', 'title'):
            self.song_shi[p['author']].append((p, s))

    @staticmethod
    def poem(title, lines):
        """One poem, or None where the package's text is damaged (bytes it could not decode)."""
        if '\ufffd' in title + ''.join(lines):
            return None
        return {'title': title, 'lines': lines}

    def all_of(self, pairs, name='title', text=None):
        def whole(p):
            return clean_title(p.get(name) or p.get('rhythmic', '')), lines_of(p['paragraphs'])
        texts = [(text or whole)(p) for p, _ in pairs if lines_of(p['paragraphs'])]
        return [self.poem(title, lines) for title, lines in texts if lines]

    def best_of(self, pairs, n, text=None):
        keep = {id(p) for p, _ in sorted(pairs, key=lambda x: -x[1])[:n]}
        return self.all_of([(p, s) for p, s in pairs if id(p) in keep], text=text)

    def ci_title(self, p):
        return clean_title(p['rhythmic'])

    def ci_all(self, author):
        return [self.poem(self.ci_title(p), lines_of(p['paragraphs'])) for p, _ in self.song_ci[author]
                if lines_of(p['paragraphs'])]

    def poems(self, row, qu_short):
        """(poems, damaged, source) for a collection the set holds, or None for the placeholder."""
        found = self.found(row, qu_short)
        if found is None:
            return None
        poems, source = found
        return [p for p in poems if p], sum(1 for p in poems if p is None), source

    def found(self, row, qu_short):
        era, title, word, author = row['era'], row['title'], row['word'], row['author']
        src = self.src
        if era == '先秦':
            if title.startswith('诗经·'):
                part = {'国风': '国风', '大雅': '大雅', '小雅': '小雅', '颂': '颂'}[row['key']]
                items = [p for p in load(src, 'shijing/shijing.json') if p['chapter'] == part]
                return [self.poem(clean_line('%s·%s' % (p['section'], p['title'])), lines_of(p['content'])) for p in items], '诗经'
            if title == '孟子':
                return [self.poem(p['chapter'], lines_of(p['paragraphs'])) for p in load(src, 'sishuwujing/mengzi.json')], '孟子'
        if title.endswith('赋选') or title == '屈原':
            items = [p for p in load(src, 'chuci/chuci.json') if p['author'] == author]
            if items:
                return [self.poem(p['title'] if p['title'] == p['section'] else '%s·%s' % (p['section'], p['title']),
                                  lines_of(p['content'])) for p in items], '楚辞'
            return None
        if title == '曹操诗全集':
            return [self.poem(clean_title(p['title']), lines_of(p['paragraphs'])) for p in load(src, 'caocaoshiji/caocao.json')], '曹操诗集'
        if title == '纳兰性德词全集':
            return [self.poem(clean_title(p['title']), lines_of(p['para'])) for p in load(src, 'nalanxingde/纳兰性德诗集.json')], '纳兰性德诗集'
        if title == '李煜词全集':
            items = [p for p in load(src, 'wudaishici/nantang/poetrys.json') if p['author'] == '李煜']
            return [self.poem(clean_title(p.get('title') or p['rhythmic']), lines_of(p['paragraphs'])) for p in items], '南唐二主词'
        if title == '孙光宪词选':
            items = []
            for path in sorted(glob.glob(os.path.join(src, 'wudaishici/huajianji/huajianji-*-juan.json'))):
                items += [p for p in load(src, path) if p['author'] == '孙光宪']
            return [self.poem(clean_title(p['title']), lines_of(p['paragraphs'])) for p in items], '花间集'
        if era in ('唐代', '五代') and self.tang.get(author):
            pairs = self.tang[author]
            if word in ('诗全集', '全集'):
                poems = self.all_of(pairs, text=tang_text)
            else:
                poems = self.best_of(pairs, 300 if word == '诗选' else 100, text=tang_text)
            # The slips of the data the Tang anthology mends (在狱咏蝉), mended here too.
            for p in poems:
                if p:
                    p['title'], p['lines'] = fixed_poem(author, p['title'], p['lines'])
            return poems, '全唐诗'
        if era == '宋代':
            if word in ('词全集',) or row['key'].endswith('词'):
                return (self.ci_all(author), '全宋词') if self.song_ci.get(author) else None
            if word == '诗词全集':
                shi = self.all_of(self.song_shi.get(author, []))
                ci = self.ci_all(author)
                return (shi + ci, '全宋诗、全宋词') if shi or ci else None
            if word == '诗全集' and self.song_shi.get(author):
                return self.all_of(self.song_shi[author]), '全宋诗'
            if word == '诗选' and self.song_shi.get(author):
                return self.best_of(self.song_shi[author], 200), '全宋诗'
            return None
        if era == '元代' and word in ('散曲选', '散曲杂剧选'):
            items = [q for q in qu_short if q['author'] == author]
            if items:
                return [self.poem('【%s】%s' % (q['mode'], qu_heading(q)), q['lines']) for q in items], '元曲'
        return None


def collection_document(row, found):
    head = [row['title'], '%s · %s' % (row['era'], row['author'])]
    if found is None:
        return None
    poems, damaged, source = found
    out = head + ['']
    for p in poems:
        out += [p['title'] or '无题'] + p['lines'] + ['']
    whole = row['word'] and row['word'].endswith('全集') or not row['word'] and row['title'] in ('屈原', '孟子')
    note = '，为数据集所收的全部篇目' if whole else '，选自数据集'
    if damaged:
        note += '（数据集中另有 %d 篇文字损坏，未收）' % damaged
    out += ['共 %d 篇%s。' % (len(poems), note),
            '出处：' + ''.join('《%s》' % s for s in source.split('、'))]
    return out


# --- writing ------------------------------------------------------------------------------

def document_bytes(lines):
    for line in lines:
        assert line == line.strip() or line == '', repr(line)
        assert is_clean(line) or line.startswith('出处：'), repr(line)
    return ('\n'.join(lines) + '\n').encode('utf-8')


def cpp_text(s):
    assert '"' not in s and '\\' not in s, s
    return '"%s"' % s


def table_source(tang, song, qu, tree):
    out = ['// Generated by tools/import/library_appreciation.py from the chinese-poetry package: the',
           '// rows of the 唐诗鉴赏, 宋词鉴赏 and 元曲鉴赏 catalogues and the collection tree of 名家文集.',
           '// Re-run the script instead of editing this file.',
           '#include "library/tables/appreciation.h"',
           '#include "library/tables/collections.h"',
           '',
           'namespace library {',
           '']

    def rows(name, items, caption, author):
        out.append('const CatalogueRow %s[%d] = {' % (name, len(items)))
        for r in items:
            out.append('    {%s, %s},' % (cpp_text(caption(r)), cpp_text(author(r))))
        out.append('};')
        out.append('')
    rows('kTangRows', tang, lambda r: r['title'], lambda r: r['author'])
    rows('kSongRows', song, song_heading, lambda r: r['author'])
    rows('kQuRows', qu, qu_heading, lambda r: r['author'])
    out.append('const CollectionRow kCollectionRows[%d] = {' % len(tree))
    for r in tree:
        out.append('    {%s, %s, %s, %s},' % (cpp_text(r['era']), cpp_text(r['title']), cpp_text(r['key']),
                                              cpp_text(r['author'])))
    out.append('};')
    out.append('')
    out.append('} // namespace library')
    return ('\n'.join(out) + '\n').encode('utf-8')


def build(src):
    """Every file the script owns: relative path -> bytes."""
    files = {}
    tang_all = tang_poems(src)
    tang = select_tang(src, tang_all)
    for k, r in enumerate(tang):
        files['content/data/唐诗鉴赏/%02d.txt' % (k + 1)] = document_bytes(tang_document(r))
    song_all = song_poems(src)
    song = select_song(src, song_all)
    for k, r in enumerate(song):
        files['content/data/宋词鉴赏/%02d.txt' % (k + 1)] = document_bytes(song_document(r))
    qu_short = short_pieces(src)
    qu = select_qu(qu_short)
    for k, r in enumerate(qu):
        files['content/data/元曲鉴赏/%s.txt' % qu_file(k)] = document_bytes(qu_document(r))
    tree = tree_rows()
    sources = Collections(src, tang_all, song_all)
    for r in tree:
        doc = collection_document(r, sources.poems(r, qu_short))
        if doc is not None:
            files['content/data/名家文集/%s/%s.txt' % (r['era'], r['title'])] = document_bytes(doc)
    files[TABLE_FILE] = table_source(tang, song, qu, tree)
    return files


def owned_files(root):
    found = set()
    for folder in OWNED_FOLDERS:
        base = os.path.join(root, 'content', 'data', folder)
        for dirpath, _, names in os.walk(base):
            for n in names:
                found.add(os.path.relpath(os.path.join(dirpath, n), root).replace(os.sep, '/'))
    if os.path.exists(os.path.join(root, TABLE_FILE)):
        found.add(TABLE_FILE.replace(os.sep, '/'))
    return found


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    src = args[0] if args else os.path.join(ROOT, 'build', 'import', 'simplified')
    if os.path.isdir(os.path.join(src, 'dist')) and not os.path.exists(os.path.join(src, '.cover')):
        sys.exit('the unpacked package is older than its 覆 step: run tools/import/unpack.sh again')
    src = os.path.join(src, 'dist') if os.path.isdir(os.path.join(src, 'dist')) else src
    files = build(src)
    existing = owned_files(ROOT)
    faults = song_text_faults(src, ROOT)
    for f in faults:
        print('宋词鉴赏 ' + f)
    if check:
        differ = sorted(p for p in files if p not in existing or open(os.path.join(ROOT, p), 'rb').read() != files[p])
        extra = sorted(existing - set(files))
        for p in differ:
            print('differs: ' + p)
        for p in extra:
            print('not written by the import: ' + p)
        return 1 if differ or extra or faults else 0
    for p in existing - set(files):
        os.remove(os.path.join(ROOT, p))
    for p, data in sorted(files.items()):
        path = os.path.join(ROOT, p)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if not os.path.exists(path) or open(path, 'rb').read() != data:
            with open(path, 'wb') as f:
                f.write(data)
    size = sum(len(v) for p, v in files.items() if p.startswith('content/'))
    print('%d files, %d bytes of content' % (len(files), size))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
