#!/usr/bin/env python3
"""Writes the rhyme-group documents of 平水韵 and 词韵 and the full rhyme-book texts of the
metre assistant into content/, from the rhyme tables in content/third_party/chinese_word_rhyme
(MIT). Re-running it reproduces its output byte for byte.

    tools/import/rhyme_books.py

What the tables lack or hold wrongly is mended here, each change listed in CORRECTIONS and
named in content/third_party/chinese_word_rhyme/README.md.
"""
import json
import os
from collections import OrderedDict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLES = os.path.join(ROOT, 'content', 'third_party', 'chinese_word_rhyme')
DATA = os.path.join(ROOT, 'content', 'data')
SOURCE_LINE = '字表据开放数据 chinese_word_rhyme（MIT 许可）整理，用简化字。'

# (book, group, characters to add, characters to remove)
CORRECTIONS = [
    # 上声三讲 is missing from the table: its few characters, written here.
    ('平水韵', '三讲', '讲港项棒蚌', ''),
    # 蘋 (pín, 白蘋) belongs to 十一真; the table has neither it nor its wrong stand-in 苹.
    ('平水韵', '十一真', '蘋', ''),
    ('词韵', '第六部平声', '蘋', ''),
    # The table's 下平声一先 lacks 先 itself.
    ('平水韵', '一先', '先', ''),
]

PING_TONES = [('上平声', '上平声部'), ('下平声', '下平声部'), ('上声', '上声部'), ('去声', '去声部'), ('入声', '入声部')]
SHANG_ORDER = ['一董', '二肿', '三讲', '四纸', '五尾', '六语', '七麌', '八荠', '九蟹', '十贿', '十一轸', '十二吻',
               '十三阮', '十四旱', '十五潸', '十六铣', '十七筱', '十八巧', '十九皓', '二十哿', '二十一马', '二十二养',
               '二十三梗', '二十四迥', '二十五有', '二十六寝', '二十七感', '二十八琰', '二十九豏']

# The combo captions that spell a group otherwise than the rhyme books do.
CAPTION_NAMES = {'七麌': '七雨', '二十九豏': '二十九槛', '四寘': '四置', '二十二祃': '二十二驾'}

# 词韵: the combo caption of each 部, as the group menu shows it.
CI_CAPTIONS = [
    '[平仄]东冬董肿送宋韵',
    '[平仄]江阳讲养绛漾韵',
    '[平仄]支微齐灰[半]纸尾荠贿[半]未霁泰[半]队[半]韵',
    '[平仄]鱼虞语虞御遇韵',
    '[平仄]佳(半)灰(半)蟹贿(半)泰(半)卦(半)队(半)韵',
    '[平仄]真文元(半)轸吻阮(半)震问愿(半)韵',
    '[平仄]元(半)寒删先阮(半)旱潸铣愿(半)翰谏霰韵',
    '[平仄]萧肴豪筱巧皓啸效号韵',
    '[平仄]歌个韵',
    '[平仄]佳(半)麻马卦(半)(礻马)韵',
    '[平仄]庚青蒸梗迥敬径韵',
    '[平仄]尤有宥韵',
    '[平仄]侵寝沁韵',
    '[平仄]覃盐咸感俭勘艳陷韵',
    '[入声]屋沃韵',
    '[入声]觉药韵',
    '[入声]质陌锡职缉韵',
    '[入声]物月曷黠屑叶韵',
    '[入声]合洽韵',
]

# 词韵: the 平水韵 groups each 部 merges, by half.
CI_PARTS = [
    ('第一部', '东冬董肿送宋', '上平声一东、二冬', '上声一董、二肿，去声一送、二宋'),
    ('第二部', '江阳讲养绛漾', '上平声三江、下平声七阳', '上声三讲、二十二养，去声三绛、二十三漾'),
    ('第三部', '支微齐灰', '上平声四支、五微、八齐、十灰（半）',
     '上声四纸、五尾、八荠、十贿（半），去声四寘、五未、八霁、九泰（半）、十一队（半）'),
    ('第四部', '鱼虞', '上平声六鱼、七虞', '上声六语、七麌，去声六御、七遇'),
    ('第五部', '佳灰', '上平声九佳（半）、十灰（半）', '上声九蟹、十贿（半），去声九泰（半）、十卦（半）、十一队（半）'),
    ('第六部', '真文元', '上平声十一真、十二文、十三元（半）', '上声十一轸、十二吻、十三阮（半），去声十二震、十三问、十四愿（半）'),
    ('第七部', '元寒删先', '上平声十三元（半）、十四寒、十五删，下平声一先',
     '上声十三阮（半）、十四旱、十五潸、十六铣，去声十四愿（半）、十五翰、十六谏、十七霰'),
    ('第八部', '萧肴豪', '下平声二萧、三肴、四豪', '上声十七筱、十八巧、十九皓，去声十八啸、十九效、二十号'),
    ('第九部', '歌', '下平声五歌', '上声二十哿，去声二十一个'),
    ('第十部', '佳麻', '上平声九佳（半），下平声六麻', '上声二十一马，去声十卦（半）、二十二祃'),
    ('第十一部', '庚青蒸', '下平声八庚、九青、十蒸', '上声二十三梗、二十四迥，去声二十四敬、二十五径'),
    ('第十二部', '尤', '下平声十一尤', '上声二十五有，去声二十六宥'),
    ('第十三部', '侵', '下平声十二侵', '上声二十六寝，去声二十七沁'),
    ('第十四部', '覃盐咸', '下平声十三覃、十四盐、十五咸',
     '上声二十七感、二十八琰、二十九豏，去声二十八勘、二十九艳、三十陷'),
    ('第十五部', '', '入声一屋、二沃', None),
    ('第十六部', '', '入声三觉、十药', None),
    ('第十七部', '', '入声四质、十一陌、十二锡、十三职、十四缉', None),
    ('第十八部', '', '入声五物、六月、七曷、八黠、九屑、十六叶', None),
    ('第十九部', '', '入声十五合、十七洽', None),
]


def load(name):
    with open(os.path.join(TABLES, name), encoding='utf-8') as f:
        return json.load(f, object_pairs_hook=OrderedDict)


def unique(chars):
    return list(OrderedDict.fromkeys(chars))


def corrected(book, group, chars):
    chars = list(chars)
    for b, g, add, remove in CORRECTIONS:
        if b == book and g == group:
            chars = [c for c in chars if c not in remove] + [c for c in add if c not in chars]
    return unique(chars)


def write(path, text):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def rows(items, width):
    return '\n'.join(''.join(items[i:i + width]) for i in range(0, len(items), width))


class Lists:
    """Every character list of one rhyme book, so that a character standing in several lists
    can name the others."""

    def __init__(self):
        self.lists = OrderedDict()  # label -> characters
        self.where = {}

    def add(self, label, chars):
        self.lists[label] = chars
        for c in chars:
            self.where.setdefault(c, []).append(label)

    def body(self, label, own_heading, shared_heading):
        chars = self.lists[label]
        own = [c for c in chars if len(self.where[c]) == 1]
        shared = [c for c in chars if len(self.where[c]) > 1]
        text = '%s（%d字）：\n%s\n' % (own_heading, len(own), rows(own, 40))
        if shared:
            marked = ['%s〔%s〕' % (c, '、'.join(l for l in self.where[c] if l != label)) for c in shared]
            text += '\n%s（%d字，括号内是它又见的%s）：\n%s\n' % (shared_heading, len(shared),
                                                        '韵' if '部' not in label else '韵部', rows(marked, 10))
        return text


def pingshui():
    table = load('Pingshui_Rhyme.json')
    groups = []  # (tone, name, chars)
    for tone, key in PING_TONES:
        part = OrderedDict((g.replace('入声', '', 1) if tone == '入声' else g, cs) for g, cs in table[key].items())
        names = SHANG_ORDER if tone == '上声' else list(part)
        for name in names:
            groups.append((tone, name, corrected('平水韵', name, part.get(name, []))))
    assert len(groups) == 106, len(groups)

    lists = Lists()
    for tone, name, chars in groups:
        lists.add(tone + name, chars)

    docs = []
    for number, (tone, name, chars) in enumerate(groups, 1):
        caption = '[%s]%s' % (tone, CAPTION_NAMES.get(name, name))
        title = caption if name not in CAPTION_NAMES else '%s（即%s%s）' % (caption, tone, name)
        level = '平声' if '平' in tone else ('入声，属仄声' if tone == '入声' else '仄声')
        text = '%s\n\n平水韵%s%s，%s。\n\n' % (title, tone, name, level)
        text += lists.body(tone + name, '本韵的字', '又见他韵的字，多为一字数读、读音不同意义也不同')
        if name == '三讲':
            text += '\n本韵字少，这里只收常见的字。\n'
        text += '\n' + SOURCE_LINE + '繁体原为不同的字、简化后合为一字的，按简化字列出，可能分属几韵。\n'
        write('平水韵/%02d.txt' % number, text)
        docs.append(text)

    # 可平可仄: the characters that stand in a level-tone group and in an oblique-tone group.
    level = {c for tone, name, chars in groups if '平' in tone for c in chars}
    both = [c for tone, name, chars in groups if '平' not in tone for c in chars if c in level]
    both = unique(both)
    order = {c: i for i, c in enumerate(unique(c for _, _, chars in groups for c in chars))}
    both.sort(key=order.get)
    marked = ['%s〔%s〕' % (c, '、'.join(lists.where[c])) for c in both]
    text = ('[可平可仄]\n\n下列各字在平水韵中既见于平声韵，又见于仄声（上、去、入）韵，一般是一字数读，'
            '读音不同，意义或用法也不同，须按诗中的意义定其平仄（%d字，括号内是它所在的韵）：\n%s\n\n%s\n'
            % (len(both), rows(marked, 6), SOURCE_LINE))
    write('平水韵/108.txt', text)
    docs.append(text)
    return groups, docs


def ci_rhyme():
    table = load('Cilin_Rhyme.json')
    lists = Lists()
    parts = []
    for name, _, _, _ in CI_PARTS:
        for half in table[name]:
            label = name + half
            lists.add(label, corrected('词韵', label, table[name][half]))
        parts.append(name)

    docs = []
    for number, (name, _, level_src, oblique_src) in enumerate(CI_PARTS, 1):
        if oblique_src is None:
            text = ('词韵 · %s · 入声\n%s\n\n本部为入声韵：平水韵%s通用。\n\n' % (name, CI_CAPTIONS[number - 1], level_src)
                    + lists.body(name + '入声', '本部的字', '又见他部的字')
                    + '\n入声字在今天的普通话里已分读平、上、去三声，填词时仍按入声使用。\n' + SOURCE_LINE + '\n')
            write('词韵/%02d.txt' % number, text)
            docs.append(text)
            continue
        level = ('词韵 · %s · 平声\n%s\n\n本部平声：平水韵%s通用。\n\n' % (name, CI_CAPTIONS[number - 1], level_src)
                 + lists.body(name + '平声', '本部平声的字', '又见他部或本部仄声的字') + '\n' + SOURCE_LINE + '\n')
        oblique = ('词韵 · %s · 仄声\n%s\n\n本部仄声：平水韵%s通用。\n\n' % (name, CI_CAPTIONS[number - 1], oblique_src)
                   + lists.body(name + '仄声', '本部仄声（上声、去声）的字', '又见他部或本部平声的字')
                   + '\n入声字另成五部（第十五至第十九部），不在此列。\n' + SOURCE_LINE + '\n')
        write('词韵/%02d.txt' % number, level)
        write('词韵/%02da.txt' % number, oblique)
        docs += [level, oblique]
    return docs


def xin_rhyme():
    table = load('Xinyun_Rhyme.json')
    out = []
    for name, halves in table.items():
        level = unique(halves['平'])
        oblique = unique(halves['仄'])
        out.append('%s\n平声（阴平、阳平，%d字）：\n%s\n仄声（上声、去声，%d字）：\n%s\n'
                   % (name, len(level), rows(level, 40), len(oblique), rows(oblique, 40)))
    return out


def main():
    groups, ping_docs = pingshui()
    ci_docs = ci_rhyme()
    ping_intro = ('平水韵部\n\n平水韵共一百零六韵：上平声十五韵，下平声十五韵，上声二十九韵，去声三十韵，入声十七韵。'
                  '近体诗（律诗、绝句）押平声韵，一韵到底。下面依次列出各韵的字；一字见于几韵的，在每韵中都列出，'
                  '并注明它又见的韵。书末附「可平可仄」字表。\n\n')
    write('诗词常识/平水韵部.txt', ping_intro + '\n'.join(ping_docs))
    ci_intro = ('词韵简编\n\n词韵分十九部：第一至第十四部各分平声、仄声（上声、去声同押），第十五至第十九部为入声。'
                '每部合并平水韵的若干韵，下面依次列出各部的字。\n\n')
    write('诗词常识/词韵简编.txt', ci_intro + '\n'.join(ci_docs))
    xin_intro = ('中华新韵\n\n以普通话读音为准，分为十四韵；同韵的字，平声（阴平、阳平）与仄声（上声、去声）分开。'
                 '一字数读的，在它的每个读音所属的韵中列出。\n\n')
    write('诗词常识/中华新韵.txt', xin_intro + '\n'.join(xin_rhyme()) + '\n' + SOURCE_LINE + '\n')


if __name__ == '__main__':
    main()
