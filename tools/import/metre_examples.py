#!/usr/bin/env python3
"""Chooses the example poems (例一 to 例五) of the common ci tunes and qu tunes, the couplets of
the five- and seven-character couplet forms and the quatrains of a verse form without authored
examples from the chinese-poetry package (MIT) and writes them into content/data/常用词谱,
content/data/常用曲谱, content/data/联律图谱 and content/data/律诗绝句.

    tools/import/unpack.sh /work/cache/import      # once: unpack and convert to simplified
    tools/import/metre_examples.py /work/cache/import/simplified

A slot that already holds an authored example keeps it. The others get works found by tune
name, best known first: ci from 宋词三百首 first, then by the search counts the package ranks
its ci with (author and tune), anonymous works last; qu by the number of the author's works in
the collection. Where the tune has a pattern, only works that fit its fixed tones and rhyme
(the same check as the tests run over the shipped tree) are taken, and the run fails where
fewer than four Song works of the package fit a chart. Couplets are the 颔联 and 颈联 of the
regulated verse of 唐诗三百首, couplets whose every fixed place the shipped 平水韵 decides first
(a character it lists in both tones decides nothing), then the book's order, that fit the couplet
chart with neither 孤平 nor 三平尾. Each document names its source in its last line. Re-running
it reproduces its output byte for byte.
"""
import glob
import json
import os
import re
import sys
from collections import Counter, OrderedDict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import Normaliser  # noqa: E402

NORMALISE = Normaliser()

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'content', 'data')
SLOTS = ['例一', '例二', '例三', '例四', '例五']
PUNCT = '，。、？！；：'

CI_TUNES = ('十六字令 忆江南 捣练子 忆王孙 调笑令 如梦令 长相思 相见欢 醉太平 点绛唇 昭君怨 生查子 浣溪沙 菩萨蛮 卜算子 采桑子 '
            '减字木兰花 诉衷情 好事近 谒金门 画堂春 荆州亭 误佳期 清平乐 忆秦娥 更漏子 阮郎归 桃源忆故人 山花子 人月圆 眼儿媚 '
            '柳梢青 贺圣朝 西江月 惜分飞 多丽 春风袅娜 过秦楼 疏影 夺锦标 薄幸 望海潮 摸鱼儿 贺新郎 南浦 沁园春 永遇乐 绮罗香 '
            '喜迁莺 雨霖铃 瑞鹤仙 齐天乐 水龙吟 桂枝香 念奴娇 翠楼吟 庆春泽 东风第一枝 解语花 陌上花 瑶台聚八仙 琐窗寒 换巢鸾凤 '
            '昼夜乐 双双燕 暗香 八声甘州 声声慢 烛影摇红 凤凰台上忆吹箫 满庭芳 水调歌头 玉漏迟 满江红 潇湘夜雨 洞仙歌 蓦山溪 '
            '祝英台近 御街行 离亭燕 风入松 何满子 千秋岁 江城子 天仙子 青玉案 解佩令 锦缠道 苏幕遮 定风波 渔家傲 感皇恩 临江仙 '
            '一剪梅 蝶恋花 踏莎行 小重山 一斛珠 鹊桥仙 玉楼春 南乡子 虞美人 鹧鸪天 浪淘沙 南歌子 醉花阴 河传 安公子 二郎神 '
            '少年游').split()

QU_ENTRIES = ('［黄钟］节节高 ［黄钟］红锦袍 ［黄钟］贺圣朝 ［黄钟］刮地风 ［黄钟］出队子 ［正宫］叨叨令 ［正宫］塞鸿秋 ［正宫］醉太平 '
              '［正宫］白鹤子 ［正宫］双鸳鸯 ［正宫］甘草子 ［正宫］汉东山 ［仙吕］寄生草 ［仙吕］后庭花 ［仙吕］醉扶归 ［仙吕］忆王孙 '
              '［仙吕］一半儿 ［仙吕］游四门 ［仙吕］锦橙梅 ［仙吕］青哥儿 ［仙吕］四季花 ［南吕］四块玉 ［南吕］金字经 ［南吕］干荷叶 '
              '［中吕］朝天子 ［中吕］乔捉蛇 ［中吕］上小楼 ［中吕］满庭芳 ［中吕］红绣鞋 ［中吕］普天乐 ［中吕］醉高歌 ［中吕］山坡羊 '
              '［中吕］迎仙客 ［中吕］卖花声 ［中吕］四换头 ［商调］挂金索 ［商调］望远行 ［越调］寨儿令 ［越调］凭阑人 ［越调］小桃红 '
              '［越调］天净沙 ［双调］得胜令 ［双调］沉醉东风 ［双调］折桂令 ［双调］碧玉箫 ［双调］清江引 ［双调］庆宣和 ［双调］步步娇 '
              '［双调］落梅风 ［双调］水仙子 ［双调］庆东原 ［双调］风入松 ［双调］胡十八 ［双调］拨不断 ［双调］春闺怨 ［双调］快活年 '
              '［双调］大德歌 ［双调］枳郎儿 ［双调］得胜乐 ［双调］河西六娘子 ［双调］对玉环 ［双调］十棒鼓 ［双调］皂旗儿 ［双调］青玉案 '
              '［双调］鱼游春水 ［双调］山丹花 ［双调］新时令 ［双调］阿纳忽 ［双调］一绽银 ［双调］袄神急 ［双调］秋江送 ［黄钟］人月圆 '
              '［黄钟］昼夜乐 ［正宫］小梁州 ［正宫］黑漆弩 ［仙吕］太常引 ［小石调］青杏儿 ［商调］秦楼月 ［越调］霜角 ［双调］骤雨打新荷 '
              '［正宫］脱布衫带过小梁州 ［正宫］叨叨令带过折桂令 ［仙吕］哪吒令带过鹊踏枝寄生草 ［南吕］骂玉郎带过感皇恩采茶歌 '
              '［南吕］玉交枝带过四块玉 ［中吕］快活三带过朝天子 ［中吕］快活三带过朝天子四换头 ［中吕］快活三带过朝天子四边静 '
              '［中吕］醉高歌带过红绣鞋 ［中吕］醉高歌带过喜春来 ［中吕］喜春来带过普天乐 ［中吕］山坡羊带过青哥儿 ［中吕］十二月带过尧民歌 '
              '［中吕］齐天乐带过红衫儿 ［越调］黄蔷薇带过庆元贞 ［双调］雁儿落带过得胜令 ［双调］雁儿落带过清江引 '
              '［双调］雁儿落带过清江引碧玉箫 ［双调］楚天遥带过清江引 ［双调］十棒鼓带过清江引 ［双调］对玉环带过清江引 '
              '［双调］沽美酒带过太平令 ［双调］沽美酒带过快活年 ［双调］一锭银带过大德乐 ［双调］水仙子带过折桂令').split()

# Other names under which the open data files a tune.
ALIASES = {
    '十六字令': ['苍梧谣', '归字谣'], '忆江南': ['望江南', '梦江南', '江南好'], '采桑子': ['丑奴儿'],
    '山花子': ['摊破浣溪沙'], '一斛珠': ['醉落魄'], '念奴娇': ['百字令', '酹江月'], '贺新郎': ['金缕曲', '乳燕飞'],
    '摸鱼儿': ['摸鱼子', '买陂塘', '迈陂塘'], '蝶恋花': ['鹊踏枝', '凤栖梧'], '鹧鸪天': ['思佳客'], '南歌子': ['南柯子'],
    '阮郎归': ['醉桃源'], '如梦令': ['忆仙姿'], '雨霖铃': ['雨淋铃'], '声声慢': ['胜胜慢'], '庆春泽': ['高阳台'],
    '琐窗寒': ['锁窗寒'], '一剪梅': ['一翦梅'],
    # 贺铸 names his ci by a name of his own before the tune: the data files 凌波不过横塘路 as
    # 「横塘路・青玉案」.
    '青玉案': ['横塘路'],
}

# The work a tune's chart is drawn from (its 正体) leads the tune's examples, before the
# anthologies' order: (author, first clause).
CHART_WORKS = {
    '青玉案': ('贺铸', '凌波不过横塘路'),  # the chart rhymes the fifth line of each half as he does
}

# Tunes whose rhymes change: the rhyme set of each rhyme position, in order. Every other tune
# keeps one rhyme group (level and oblique of one group, where a tune mixes them).
RHYME_SETS = {
    '菩萨蛮': 'AABBCCDD', '清平乐': 'AAAABBB', '虞美人': 'AABBCCDD', '减字木兰花': 'AABBCCDD',
    '相见欢': 'AAABBAA', '定风波': 'AABBACCADDA', '调笑令': 'AABBCCC', '昭君怨': 'AABBCCDD',
}


def load_json(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f, object_pairs_hook=OrderedDict)


def read(path):
    try:
        with open(path, encoding='utf-8') as f:
            return f.read()
    except FileNotFoundError:
        return None


# ---- the check: the same rules as the test over the shipped tree -------------------------

def han(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or o >= 0x20000 or 0xF900 <= o <= 0xFAFF


def parse_pattern(text):
    """[(symbol, sentence, stanza)] of a 格律 document."""
    out, sentence, stanza, pending = [], 0, 0, False
    for line in text.split('\n'):
        if not line.strip():
            if out:
                stanza += 1 if not pending else 0
                pending = True
            continue
        pending = False
        for c in line:
            if c in '○●◎△▲':
                out.append((c, sentence, stanza))
            elif c in PUNCT and out and out[-1][1] == sentence:
                sentence += 1
    return out


def book_characters(text):
    """The characters a rhyme-book document lists: its rows of characters, and in the lines
    that list characters of other groups each character before its 〔〕 (as the tests read them)."""
    out = []
    for line in text.split('\n'):
        line = line.strip()
        if not line:
            continue
        if all(han(c) for c in line):
            out.extend(line)
            continue
        out.extend(line[i - 1] for i in range(1, len(line)) if line[i] == '〔' and han(line[i - 1]))
    return out


class Rules:
    """Tones from the shipped 平水韵 (a character in level groups only is 平, in oblique ones only
    仄, in both 多) and rhyme groups from the shipped 词韵 (by 部), as the tests take them."""
    LEVEL_GROUPS, TONE_GROUPS = 30, 106  # 上平声 and 下平声; then 上声, 去声, 入声

    def __init__(self):
        groups = {}
        for path in glob.glob(os.path.join(DATA, '平水韵', '*.txt')):
            number = int(os.path.basename(path)[:-4])
            if number <= self.TONE_GROUPS:
                for c in book_characters(read(path)):
                    groups.setdefault(c, set()).add(number)
        self.tone = {}
        for c, g in groups.items():
            level = any(n <= self.LEVEL_GROUPS for n in g)
            oblique = any(n > self.LEVEL_GROUPS for n in g)
            self.tone[c] = '多' if level and oblique else '平' if level else '仄'
        self.ci_groups = {}
        for path in glob.glob(os.path.join(DATA, '词韵', '*.txt')):
            part = int(re.match(r'\d+', os.path.basename(path)).group(0))
            for c in book_characters(read(path)):
                self.ci_groups.setdefault(c, set()).add(part)

    def fits(self, tune, pattern, chars):
        if len(pattern) != len(chars):
            return False
        for (symbol, _, _), c in zip(pattern, chars):
            t = self.tone.get(c)
            if t not in ('平', '仄'):
                continue
            if symbol in '○△' and t != '平' or symbol in '●▲' and t != '仄':
                return False
        rhymes = [c for (symbol, _, _), c in zip(pattern, chars) if symbol in '△▲']
        sets = RHYME_SETS.get(tune, 'A' * len(rhymes))
        if len(sets) != len(rhymes):
            return False
        for label in set(sets):
            groups = None
            for s, c in zip(sets, rhymes):
                if s != label or c not in self.ci_groups:
                    continue
                groups = set(self.ci_groups[c]) if groups is None else groups & self.ci_groups[c]
            if groups is not None and not groups:
                return False
        return True


# ---- the open data -----------------------------------------------------------------------

def clean(paragraphs):
    # A mark of the data's sentences doubled at a paragraph's end: 「人去也！。」
    text = re.sub('([！？])。', r'\1', NORMALISE(''.join(paragraphs)))
    if not text or re.search(r'[□（）()\[\]【】〔〕《》<>0-9A-Za-z_/]', text):
        return None
    if any(not (han(c) or c in PUNCT + '“”‘’「」·') for c in text):
        return None
    return text


# OpenCC writes 寘 as 置, also in a poet's name.
AUTHOR_NAMES = {'侯置': '侯寘'}


def full_names(items):
    """The authors of a file of the complete collection, with the names the package cut to their
    first character restored where the works stand right beside works of one poet whose full
    name begins with that character (the package's 「向」 between 向滈's). Others stay cut."""
    names = [w['author'] for w in items]
    runs = []  # [name, first, end]
    for i, n in enumerate(names):
        if runs and runs[-1][0] == n:
            runs[-1][2] = i + 1
        else:
            runs.append([n, i, i + 1])
    out = list(names)
    for k, (name, first, end) in enumerate(runs):
        if len(name) != 1:
            continue
        beside = {runs[j][0] for j in (k - 1, k + 1)
                  if 0 <= j < len(runs) and len(runs[j][0]) >= 2 and runs[j][0][0] == name}
        if len(beside) == 1:
            out[first:end] = [beside.pop()] * (end - first)
    return [AUTHOR_NAMES.get(NORMALISE(n), NORMALISE(n)) for n in out]


def song_ci(source):
    base = os.path.join(source, 'dist')
    three_hundred = {(p['author'], ''.join(p['paragraphs'])) for p in load_json(os.path.join(base, 'songci', '宋词三百首.json'))}
    works = []
    files = sorted(glob.glob(os.path.join(base, 'songci', 'ci.song.*.json')),
                   key=lambda p: (not re.search(r'\.\d+\.json$', p), int(re.search(r'\.(\d+)\.json$', p).group(1))
                                  if re.search(r'\.(\d+)\.json$', p) else 0))
    order = 0
    for path in files:
        ranks = load_json(path.replace(os.sep + 'songci' + os.sep, os.sep + 'rank' + os.sep + 'ci' + os.sep)
                          .replace('ci.song.', 'ci.song.rank.'))
        items = load_json(path)
        for work, rank, author in zip(items, ranks, full_names(items)):
            order += 1
            text = clean(work['paragraphs'])
            if text is None or len(author) < 2:
                continue
            famous = (work['author'], ''.join(work['paragraphs'])) in three_hundred
            works.append({
                'tune': work['rhythmic'], 'author': author, 'dynasty': '宋', 'text': text,
                'key': (not famous, work['author'] == '无名氏', -int(rank.get('baidu') or 0), order),
                'source': '开放数据 chinese-poetry「宋词」',
            })
    return works


def five_dynasties(source):
    base = os.path.join(source, 'dist', 'wudaishici')
    works, order = [], 0
    books = [('nantang', 'poetrys.json', '「南唐二主词」')] + [
        ('huajianji', os.path.basename(p), '「花间集」') for p in sorted(glob.glob(os.path.join(base, 'huajianji', '*juan.json')))]
    for folder, name, book in books:
        for work in load_json(os.path.join(base, folder, name)):
            order += 1
            text = clean(work['paragraphs'])
            if text is None:
                continue
            works.append({
                'tune': work['rhythmic'], 'author': work['author'], 'dynasty': '五代', 'text': text,
                # Behind the Song works of the 300, before the rest: the great Five-Dynasties ci.
                'key': (True, False, -10 ** 9 if folder == 'nantang' else -10 ** 8, order),
                'source': '开放数据 chinese-poetry' + book,
            })
    return works


# Pieces every anthology of 散曲 opens with: they lead their tune's examples.
BEST_KNOWN_QU = {('马致远', '越调・天净沙秋思'), ('关汉卿', '南吕・四块玉别情'), ('贯云石', '正宫・塞鸿秋代人作'),
                 ('张养浩', '双调・雁儿落兼清江引'), ('白朴', '越调・天净沙秋')}
# Tunes the data writes otherwise than the entry table: the table's name, then the data's.
QU_TUNE_NAMES = {'袄神急': '祆神急'}


def single_piece(q, rest):
    """Whether a work of the set is one piece under a title: not a set of several (「（四首）」, a
    heading line inside, a suite's 「套数」), and its title is a title, not a line of the text or
    a slip of the data's typing (a katakana sign in place of a character)."""
    if re.search(r'[一二三四五六七八九十百\d]+首', rest) or any(not (han(c) or c in '（）') for c in rest):
        return False
    for p in q['paragraphs']:
        if '套数' in p or (p and not any(c in p for c in PUNCT + '“”‘’「」') and len(p) <= 10):
            return False
    return True


# Tunes whose piece ends on a doubled clause (快活年: 「脸儿多风韵，多风韵。」): a work that goes
# on after it holds further pieces.
ENDS_DOUBLED = ('快活年',)


def first_of_set(rest, paragraphs):
    """The first piece of a work that runs several together where the data shows the boundary
    by the work's own shape: its lines fall into two or more runs of at least four lines with
    the same count of clauses line by line (two suites of 雁儿落过清江引碧玉箫 one after the
    other, each run of unequal lines), or a tune that ends on a doubled clause (多风韵，多风韵)
    goes on after it. Any other work whole."""
    shape = [len(re.findall('[%s]+' % PUNCT, p)) for p in paragraphs]
    for run in range(4, len(shape) // 2 + 1):
        if (len(shape) % run == 0 and sum(shape[:run]) >= 8 and len(set(shape[:run])) > 1
                and shape == shape[:run] * (len(shape) // run)):
            return paragraphs[:run]
    if rest.startswith(ENDS_DOUBLED):
        for i, p in enumerate(paragraphs[:-1]):
            clauses = [c for c in re.split('[%s]' % PUNCT, p) if c]
            if len(clauses) == 2 and clauses[0].endswith(clauses[1]):
                return paragraphs[:i + 1]
    return paragraphs


def yuan_qu(source):
    data = load_json(os.path.join(source, 'dist', 'yuanqu', 'yuanqu.json'))
    counts = Counter(q['author'] for q in data)
    works = []
    for order, q in enumerate(data):
        if '・' not in q['title'] or '/' in q['title']:
            continue
        mode, rest = q['title'].split('・', 1)
        text = clean(first_of_set(rest, q['paragraphs']))
        if text is None or not single_piece(q, rest):
            continue
        works.append({'mode': mode, 'rest': rest, 'author': q['author'], 'dynasty': '元', 'text': text,
                      'key': ((q['author'], q['title']) not in BEST_KNOWN_QU, q['author'] in ('无名氏', ''),
                              -counts[q['author']], order),
                      'source': '开放数据 chinese-poetry「元曲」'})
    return works


def without_sets(candidates):
    """The candidates of one tune less the works far longer than one piece of it (pieces run
    together without a heading): more than 1.6 times the length of the shortest."""
    if len(candidates) < 2:
        return candidates
    sizes = sorted(sum(1 for c in w['text'] if han(c)) for w in candidates)
    limit = 1.6 * sizes[0]
    return [w for w in candidates if sum(1 for c in w['text'] if han(c)) <= limit]


# ---- documents ---------------------------------------------------------------------------

def first_clause(text):
    return re.split('[%s]' % PUNCT, text, 1)[0]


def body_lines(text, pattern):
    if not pattern:
        return [text]
    chars = [i for i, c in enumerate(text) if han(c)]
    lines, start = [], 0
    stanzas = sorted({s for _, _, s in pattern})
    for stanza in stanzas[:-1]:
        last = max(i for i, (_, _, s) in enumerate(pattern) if s == stanza)
        end = chars[last] + 1
        while end < len(text) and text[end] in PUNCT:
            end += 1
        lines.append(text[start:end])
        start = end
    lines.append(text[start:])
    return lines


def document(title, work, pattern):
    return '%s\n%s·%s\n\n%s\n\n据%s（MIT 许可）。\n' % (
        title, work['dynasty'], work['author'], '\n'.join(body_lines(work['text'], pattern)), work['source'])


def authored_texts(book, stem):
    """The Han characters of the bodies already in the slots, to avoid choosing them twice."""
    out = {}
    for slot in SLOTS:
        text = read(os.path.join(DATA, book, slot, stem + '.txt'))
        if text is not None and '据开放数据 chinese-poetry' not in text:
            body = text.split('\n\n', 1)[1] if '\n\n' in text else text
            out[slot] = ''.join(c for c in body if han(c))
    return out


class QuRules:
    """The check of a qu piece against its tune's chart, as the tests run it over the shipped
    examples. A chart counts only the tune's own characters: 衬字 come on top, at the start or
    inside a line, never at its end. So a piece has the chart's lines, none shorter than the
    chart's; a line of exactly the chart's length keeps its fixed tones; the rhyme characters
    (each rhymed line's last) share a 部 of the shipped 词韵, whose groups join level and oblique
    tones as the qu rhymes do. An entering-tone character decides nothing: in 北曲 it is read
    in one of the other three tones (入派三声)."""
    ENTERING = range(90, 107)  # 平水韵 groups of the entering tone

    def __init__(self):
        self.tones = ShippedTones()
        self.ci = {}
        folder = os.path.join(DATA, '词韵')
        for name in sorted(os.listdir(folder)):
            for c in listed_characters(read(os.path.join(folder, name))):
                self.ci.setdefault(c, set()).add(name[:2])

    def tone(self, c):
        groups = self.tones.groups.get(c, set())
        if groups and all(g in self.ENTERING for g in groups):
            return None
        return self.tones.tone(c)

    def fits(self, metre, text):
        chart = [s for s in re.split('[%s]' % PUNCT, metre.split('\n\n')[0]) if s]
        lines = [[c for c in s if han(c)] for s in re.split('[%s]' % PUNCT, text)]
        lines = [s for s in lines if s]
        if len(lines) != len(chart):
            return False
        rhymes = []
        for marks, line in zip(chart, lines):
            if len(line) < len(marks):
                return False
            if marks[-1] in '△▲':
                rhymes.append(line[-1])
            if len(line) != len(marks):
                continue
            for mark, c in zip(marks, line):
                t = self.tone(c)
                if mark in '○●' and t in ('平', '仄') and (t == '平') != (mark == '○'):
                    return False
        # 词韵 is the ci rhyme book: 《中原音韵》 places a few characters elsewhere (外 with 皆来,
        # 他 with 家麻), so one rhyme may stand outside the 部 the others share.
        groups = [self.ci[c] for c in rhymes if c in self.ci and self.tone(c) is not None]
        return not groups or max(sum(g in gs for gs in groups) for g in set.union(*groups)) >= len(groups) - 1


def first_piece(work, metre):
    """A work of several pieces of a charted tune run together (the data marks no boundary; the
    headings of the later pieces stand inside their first lines) as its first piece, the one
    its title names: the lines up to the chart's count, where the work holds a whole multiple of
    them."""
    count = len([s for s in re.split('[%s]' % PUNCT, metre.split('\n\n')[0]) if s])
    ends = [m.end() for m in re.finditer('[^%s]*[%s]+' % (PUNCT, PUNCT), work['text'])]
    if len(ends) <= count or len(ends) % count or ends[-1] != len(work['text']):
        return work
    return dict(work, text=work['text'][:ends[count - 1]])


def fill(book, stem, candidates, make_title, pattern, check):
    kept = authored_texts(book, stem)
    seen = set(kept.values())
    chosen = []
    # Fragments and far-off forms filed under the name are left out: a work within a quarter
    # of the usual length of the tune's works.
    sizes = sorted(sum(1 for c in w['text'] if han(c)) for w in candidates)
    usual = sizes[len(sizes) // 2] if sizes else 0
    candidates = [w for w in candidates if abs(sum(1 for c in w['text'] if han(c)) - usual) <= usual / 4
                  and not re.search(r'[0-9]', w['author'])]
    for work in sorted(candidates, key=lambda w: (not w.get('leads', False), w['key'])):
        if len(kept) + len(chosen) >= len(SLOTS):
            break
        chars = ''.join(c for c in work['text'] if han(c))
        if chars in seen or any(chars[:12] == s[:12] for s in seen):
            continue
        if check and not check(work['text'] if pattern is None else list(chars)):
            continue
        seen.add(chars)
        chosen.append(work)
    free = [slot for slot in SLOTS if slot not in kept]
    for slot in free:
        path = os.path.join(DATA, book, slot, stem + '.txt')
        if os.path.exists(path):
            os.remove(path)
    for slot, work in zip(free, chosen):
        path = os.path.join(DATA, book, slot, stem + '.txt')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(document(make_title(work), work, pattern))
    return len(kept), len(chosen)


# ---- couplets and quatrains of regulated verse ------------------------------------------

def listed_characters(document):
    """The characters a rhyme-group document lists: its rows of characters, and the character
    before each 〔 of the list of those with other readings."""
    out = []
    for line in document.split('\n'):
        line = line.strip()
        if line and all(han(c) for c in line):
            out += list(line)
        elif line:
            out += [line[i - 1] for i in range(1, len(line)) if line[i] == '〔' and han(line[i - 1])]
    return out


class ShippedTones:
    """The tone of a character as the shipped 平水韵 lists it: 平 in level-tone groups only, 仄
    in oblique ones only, 多 in both, None when it lacks it; and its groups. Read as the tests
    read the documents: the rows of the group's characters, and the character before each 〔."""
    LEVEL, GROUPS = 30, 106

    def __init__(self):
        self.groups = {}
        for number in range(1, self.GROUPS + 1):
            for c in listed_characters(read(os.path.join(DATA, '平水韵', '%02d.txt' % number))):
                self.groups.setdefault(c, set()).add(number)

    def tone(self, c):
        g = self.groups.get(c, ())
        level = any(n <= self.LEVEL for n in g)
        oblique = any(n > self.LEVEL for n in g)
        return '多' if level and oblique else '平' if level else '仄' if oblique else None


def regulated_fit(pattern, chars, tones):
    """How many fixed places of a regulated poem or couplet its characters leave undecided (in
    both tones or not in the book) where it fits its chart: every decided fixed place right, the
    rhymes of one group, no line with 三平尾 or 孤平 whatever the free places hold; None where
    it does not fit. The rules of the tone check the tests run over the shipped examples."""
    if len(pattern) != len(chars):
        return None
    undecided = 0
    for (symbol, _, _), c in zip(pattern, chars):
        if symbol == '◎':
            continue
        t = tones.tone(c)
        if t not in ('平', '仄'):
            undecided += 1
        elif (t == '平') != (symbol in '○△'):
            return None
    rhymes = [c for (symbol, _, _), c in zip(pattern, chars) if symbol in '△▲']
    listed = [tones.groups[c] for c in rhymes if c in tones.groups]
    if listed and not set.intersection(*listed):
        return None
    lines = {}
    for (_, sentence, _), c in zip(pattern, chars):
        lines.setdefault(sentence, []).append(tones.tone(c) or '?')
    for line in lines.values():
        tail = ''.join(line[-5:])
        if tail.endswith('平平平') or tail == '仄平仄仄平':
            return None
    return undecided


# The couplet forms charted from the regulated line, by file stem, with their lines' length.
COUPLET_FORMS = {'02': 5, '03': 5, '05': 7, '06': 7}
# Verse forms without an authored example: file stem, lines, characters a line.
VERSE_FORMS = {'16': (4, 5)}
COUPLETS = (('颔联', 2), ('颈联', 4))


def tang_three_hundred(source):
    book = load_json(os.path.join(source, 'dist', 'mengxue', 'tangshisanbaishou.json'))
    poems = []
    for part in book['content']:
        for p in part['content']:
            lines = [line for para in p['paragraphs'] for line in re.findall('[^%s]+[%s]' % (PUNCT, PUNCT), NORMALISE(para))]
            poems.append({'kind': part['type'], 'title': NORMALISE(p['subchapter'] or p['chapter']).split(' / ')[0].replace('・', '·'),
                          'author': p['author'], 'lines': lines})
    return poems


def complete_tang(source):
    """The quatrains and regulated poems of the complete Tang collection, the most searched first
    (the package's search counts, as one mean of logarithms), for forms 唐诗三百首 lacks."""
    import math
    poems = []
    for path in sorted(glob.glob(os.path.join(source, 'dist', 'quantangshi', 'poet.tang.*.json'))):
        ranks = load_json(path.replace(os.sep + 'quantangshi' + os.sep, os.sep + 'rank' + os.sep + 'poet' + os.sep)
                          .replace('poet.tang.', 'poet.tang.rank.'))
        for work, rank in zip(load_json(path), ranks):
            text = clean(work['paragraphs'])
            title = re.sub(r'（[^（）]*）', '', NORMALISE(work['title'])).strip()
            if text is None or not title or work['author'] in ('不详', '无名氏') or len(work['author']) < 2:
                continue
            title = re.sub(r'\s+([一二三四五六七八九十]+)$', r'·其\1', title).replace(' ', '·')
            popularity = sum(math.log10((rank.get(k) or 0) + 1) for k in ('baidu', 'so360', 'bing', 'bing_en', 'google')) / 5
            poems.append({'title': title, 'author': work['author'], 'popularity': popularity,
                          'lines': re.findall('[^%s]+[%s]' % (PUNCT, PUNCT), text), 'source': '全唐诗'})
    # A poem the collection files under two poets (钱起 and 钱珝's 江行无题) is left out: which
    # text and whose it is are in doubt.
    poets = {}
    for p in poems:
        for line in p['lines']:
            poets.setdefault(line[:-1], set()).add(p['author'])
    poems = [p for p in poems if p['lines'] and all(len(poets[line[:-1]]) == 1 for line in p['lines'])]
    poems.sort(key=lambda p: -p['popularity'])
    return poems


def regulated_document(title, author, lines, source='唐诗三百首'):
    return '%s\n唐·%s\n\n%s\n\n据开放数据 chinese-poetry「%s」（MIT 许可）。\n' % (title, author, '\n'.join(lines), source)


def write_slots(book, stem, documents):
    for slot in SLOTS:
        path = os.path.join(DATA, book, slot, stem + '.txt')
        if read(path) is not None and '据开放数据 chinese-poetry' in read(path):
            os.remove(path)
    kept = authored_texts(book, stem)
    free = [slot for slot in SLOTS if slot not in kept]
    for slot, text in zip(free, documents):
        path = os.path.join(DATA, book, slot, stem + '.txt')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    return len(kept), min(len(free), len(documents))


def regulated_examples(source, report):
    tones = ShippedTones()
    poems = tang_three_hundred(source)
    for stem, length in sorted(COUPLET_FORMS.items()):
        pattern = parse_pattern(read(os.path.join(DATA, '联律图谱', '格律', stem + '.txt')))
        kind = '五言律诗' if length == 5 else '七言律诗'
        found = []
        for order, p in enumerate(poems):
            if p['kind'] != kind or len(p['lines']) != 8:
                continue
            for name, first in COUPLETS:
                couplet = p['lines'][first:first + 2]
                undecided = regulated_fit(pattern, [c for c in ''.join(couplet) if han(c)], tones)
                if undecided is not None:
                    found.append((undecided, order, p, name, couplet))
        # Couplets whose every fixed place the book decides first, then the book's order; one
        # couplet a poet, so the five show five hands.
        documents, poets = [], set()
        for _, _, p, name, couplet in sorted(found, key=lambda f: f[:2]):
            if p['author'] not in poets:
                poets.add(p['author'])
                documents.append(regulated_document('%s（%s）' % (p['title'], name), p['author'], [''.join(couplet)]))
        report.append('联律图谱 %s %d+%d' % ((stem,) + write_slots('联律图谱', stem, documents[:len(SLOTS)])))
    for stem, (count, length) in sorted(VERSE_FORMS.items()):
        pattern = parse_pattern(read(os.path.join(DATA, '律诗绝句', '格律', stem + '.txt')))
        kind = {(4, 5): '五言绝句', (4, 7): '七言绝句', (8, 5): '五言律诗', (8, 7): '七言律诗'}[(count, length)]
        # The poems of 唐诗三百首 that fit, in the book's order, then the most searched of the
        # complete collection.
        found = [p for p in poems if p['kind'] == kind] + complete_tang(source)
        documents, seen = [], set()
        for p in found:
            chars = ''.join(c for c in ''.join(p['lines']) if han(c))
            if len(p['lines']) != count or chars in seen:
                continue
            if regulated_fit(pattern, list(chars), tones) is not None:
                seen.add(chars)
                documents.append(regulated_document(p['title'], p['author'],
                                                    [''.join(p['lines'][i:i + 2]) for i in range(0, count, 2)],
                                                    p.get('source', '唐诗三百首')))
            if len(documents) == len(SLOTS):
                break
        report.append('律诗绝句 %s %d+%d' % ((stem,) + write_slots('律诗绝句', stem, documents[:len(SLOTS)])))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: metre_examples.py SIMPLIFIED_PACKAGE_DIR')
    source = sys.argv[1]
    rules = Rules()
    ci = song_ci(source) + five_dynasties(source)
    by_tune = {}
    for work in ci:
        tune = re.split('[・·]', work['tune'])[0]
        by_tune.setdefault(tune, []).append(work)
    report, unsupported = [], []
    for tune in CI_TUNES:
        metre = read(os.path.join(DATA, '常用词谱', '格律', tune + '.txt'))
        pattern = parse_pattern(metre) if metre else None

        def title(work, tune=tune):
            # A work filed under the bare tune name, or another name of the tune, is told apart
            # from the others by its first line: 高阳台（残雪庭阴）.
            name = work['tune'].replace('・', '·')
            # One named by his own name before the tune (横塘路·青玉案) by the tune and its first line.
            if name.endswith('·' + tune) or '·' not in name:
                return '%s（%s）' % (tune if '·' in name else name, first_clause(work['text']))
            return name

        candidates = by_tune.get(tune, []) + [w for a in ALIASES.get(tune, []) for w in by_tune.get(a, [])]
        if tune in CHART_WORKS:
            candidates = [dict(w, leads=(w['author'], first_clause(w['text'])) == CHART_WORKS[tune]) for w in candidates]
        kept, added = fill('常用词谱', tune, candidates, title, pattern,
                           (lambda chars, tune=tune, pattern=pattern: rules.fits(tune, pattern, chars)) if pattern else None)
        if pattern:
            # A chart stands only where Song poets wrote to it: at least four Song works fit it.
            song = sum(1 for w in candidates
                       if w['dynasty'] == '宋' and rules.fits(tune, pattern, [c for c in w['text'] if han(c)]))
            report.append('%s %d+%d, %d Song works fit the chart' % (tune, kept, added, song))
            if song < 4:
                unsupported.append(tune)
        else:
            report.append('%s %d+%d' % (tune, kept, added))

    qu = QuRules()
    qu_works = yuan_qu(source)
    # A title that goes on with another tune's name is a longer suite (雁儿落带过清江引碧玉箫).
    tune_names = tuple(sorted({t for e in QU_ENTRIES for t in e.split('］')[1].split('带过')}))
    for number, entry in enumerate(QU_ENTRIES, 1):
        mode, tune = entry[1:].split('］')
        tune = QU_TUNE_NAMES.get(tune, tune)
        if '带过' in tune:
            parts = tune.split('带过')
            names = [parts[0] + '带过' + parts[1], parts[0] + '带' + parts[1], parts[0] + '过' + parts[1]]
        else:
            names = [tune]
        # A single tune's name must not be the head of a linked suite (叨叨令过折桂令).
        candidates = [w for w in qu_works if w['mode'] == mode and any(
            w['rest'].startswith(n) and not w['rest'][len(n):].startswith(('过', '带', '兼') + tune_names) for n in names)]
        stem = '%02d' % number
        metre = read(os.path.join(DATA, '常用曲谱', '格律', stem + '.txt'))
        if metre:
            candidates = [first_piece(w, metre) for w in candidates]
        candidates = without_sets(candidates)

        def title(work, tune=tune):
            rest = work['rest']
            for n in names:
                if rest.startswith(n):
                    sub = rest[len(n):].strip('・· ')
                    return '%s·%s' % (tune, sub) if sub else '%s（%s）' % (tune, first_clause(work['text']))
            return rest

        check = (lambda text, metre=metre: qu.fits(metre, text)) if metre else None
        kept, added = fill('常用曲谱', stem, candidates, title, None, check)
        report.append('%s %d+%d' % (entry, kept, added))
    regulated_examples(source, report)
    print('\n'.join(report))
    if unsupported:
        sys.exit('charts that fewer than four Song works fit: ' + ' '.join(unsupported))


if __name__ == '__main__':
    main()
