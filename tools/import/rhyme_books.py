#!/usr/bin/env python3
"""Writes the rhyme-group documents of 平水韵 and 词韵 and the full rhyme-book texts of the
metre assistant into content/, from the 广韵 as the npm package tshet-uinh holds it (MIT,
pinned below: every entry's head character, its rhyme 韵目 by tone, its 反切 and its gloss).
The 206 rhymes of the 广韵 are merged into the 106 groups of 平水韵 and the 19 部 of 词林正韵
by the standard tables below. Characters are converted to simplified ones with OpenCC. The
中华新韵 text still comes from content/third_party/chinese_word_rhyme (MIT).

    tools/import/rhyme_books.py [--check] [CACHE]   (default: build/import; needs npm, node, opencc)

Re-running it reproduces its output byte for byte; with --check it writes nothing and fails
when a file it would write differs from the committed one.
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import tarfile
from collections import OrderedDict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import Normaliser  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLES = os.path.join(ROOT, 'content', 'third_party', 'chinese_word_rhyme')
THIRD_PARTY = os.path.join(ROOT, 'content', 'third_party', 'tshet-uinh')
DATA = os.path.join(ROOT, 'content', 'data')

PACKAGE = 'tshet-uinh'
VERSION = '0.15.4'
SHA1 = '42c0ce4b96abfea636d50076b6d5149c3a48a153'

SOURCE_LINE = ('字表据《广韵》（开放数据 tshet-uinh %s，MIT 许可）按传统韵部合并，用简化字；'
               '括号内的释义摘自《广韵》。' % VERSION)
XIN_SOURCE_LINE = '字表据开放数据 chinese_word_rhyme（MIT 许可）整理，用简化字。'

# 平水韵: the 106 groups and the 广韵 rhymes each merges. The merge is the one of the 平水韵
# tradition (刘渊《壬子新刊礼部韵略》, 王文郁《平水新刊韵略》; the groups of 《佩文韵府》 and
# 《诗韵合璧》): the 同用 rhymes of the 广韵 are one group, 迄 joins 物, 拯/等 join 迥,
# 证/嶝 join 径, 严/俨/酽/业 join 盐/琰/艳/叶, 凡/范/梵/乏 join 咸/豏/陷/洽, 废 joins 队.
PINGSHUI = [
    ('上平声', [('一东', '東'), ('二冬', '冬鍾'), ('三江', '江'), ('四支', '支脂之'), ('五微', '微'),
              ('六鱼', '魚'), ('七虞', '虞模'), ('八齐', '齊'), ('九佳', '佳皆'), ('十灰', '灰咍'),
              ('十一真', '真諄臻'), ('十二文', '文欣'), ('十三元', '元魂痕'), ('十四寒', '寒桓'),
              ('十五删', '刪山')]),
    ('下平声', [('一先', '先仙'), ('二萧', '蕭宵'), ('三肴', '肴'), ('四豪', '豪'), ('五歌', '歌戈'),
              ('六麻', '麻'), ('七阳', '陽唐'), ('八庚', '庚耕清'), ('九青', '青'), ('十蒸', '蒸登'),
              ('十一尤', '尤侯幽'), ('十二侵', '侵'), ('十三覃', '覃談'), ('十四盐', '鹽添嚴'),
              ('十五咸', '咸銜凡')]),
    ('上声', [('一董', '董'), ('二肿', '腫'), ('三讲', '講'), ('四纸', '紙旨止'), ('五尾', '尾'),
            ('六语', '語'), ('七麌', '麌姥'), ('八荠', '薺'), ('九蟹', '蟹駭'), ('十贿', '賄海'),
            ('十一轸', '軫準'), ('十二吻', '吻隱'), ('十三阮', '阮混很'), ('十四旱', '旱緩'),
            ('十五潸', '潸產'), ('十六铣', '銑獮'), ('十七筱', '篠小'), ('十八巧', '巧'), ('十九皓', '晧'),
            ('二十哿', '哿果'), ('二十一马', '馬'), ('二十二养', '養蕩'), ('二十三梗', '梗耿靜'),
            ('二十四迥', '迥拯等'), ('二十五有', '有厚黝'), ('二十六寝', '寑'), ('二十七感', '感敢'),
            ('二十八琰', '琰忝儼'), ('二十九豏', '豏檻范')]),
    ('去声', [('一送', '送'), ('二宋', '宋用'), ('三绛', '絳'), ('四寘', '寘至志'), ('五未', '未'),
            ('六御', '御'), ('七遇', '遇暮'), ('八霁', '霽祭'), ('九泰', '泰'), ('十卦', '卦怪夬'),
            ('十一队', '隊代廢'), ('十二震', '震稕'), ('十三问', '問焮'), ('十四愿', '願慁恨'),
            ('十五翰', '翰換'), ('十六谏', '諫襇'), ('十七霰', '霰線'), ('十八啸', '嘯笑'), ('十九效', '效'),
            ('二十号', '号'), ('二十一个', '箇過'), ('二十二祃', '禡'), ('二十三漾', '漾宕'),
            ('二十四敬', '映諍勁'), ('二十五径', '徑證嶝'), ('二十六宥', '宥候幼'), ('二十七沁', '沁'),
            ('二十八勘', '勘闞'), ('二十九艳', '豔㮇釅'), ('三十陷', '陷鑑梵')]),
    ('入声', [('一屋', '屋'), ('二沃', '沃燭'), ('三觉', '覺'), ('四质', '質術櫛'), ('五物', '物迄'),
            ('六月', '月沒'), ('七曷', '曷末'), ('八黠', '黠鎋'), ('九屑', '屑薛'), ('十药', '藥鐸'),
            ('十一陌', '陌麥昔'), ('十二锡', '錫'), ('十三职', '職德'), ('十四缉', '緝'), ('十五合', '合盍'),
            ('十六叶', '葉怗業'), ('十七洽', '洽狎乏')]),
]

# 词林正韵 (戈载, 1821): the 19 部 by the 广韵 rhymes each merges, level and oblique halves.
# Four rhymes are split between two 部 character by character: 泰 between 第三部 and 第五部,
# 佳, 蟹 and 卦/夬 between 第五部 and 第十部. For these the character's place in the open table
# content/third_party/chinese_word_rhyme/Cilin_Rhyme.json (戈载's lists) decides; a character
# the table lacks goes by the rule of the book: 泰 合口 to 第三部, 开口 to 第五部; 佳 蟹 卦 夬
# to 第五部.
CILIN = [
    ('第一部', '東冬鍾', '董腫送宋用'),
    ('第二部', '江陽唐', '講養蕩絳漾宕'),
    ('第三部', '支脂之微齊灰', '紙旨止尾薺賄寘至志未霽祭隊廢泰'),
    ('第四部', '魚虞模', '語麌姥御遇暮'),
    ('第五部', '佳皆咍', '蟹駭海泰卦怪夬代'),
    ('第六部', '真諄臻文欣魂痕', '軫準吻隱混很震稕問焮慁恨'),
    ('第七部', '元寒桓刪山先仙', '阮旱緩潸產銑獮願翰換諫襇霰線'),
    ('第八部', '蕭宵肴豪', '篠小巧晧嘯笑效号'),
    ('第九部', '歌戈', '哿果箇過'),
    ('第十部', '佳麻', '蟹馬卦夬禡'),
    ('第十一部', '庚耕清青蒸登', '梗耿靜迥拯等映諍勁徑證嶝'),
    ('第十二部', '尤侯幽', '有厚黝宥候幼'),
    ('第十三部', '侵', '寑沁'),
    ('第十四部', '覃談鹽添咸銜嚴凡', '感敢琰忝儼豏檻范勘闞豔㮇釅陷鑑梵'),
    ('第十五部', '屋沃燭', None),
    ('第十六部', '覺藥鐸', None),
    ('第十七部', '質術櫛陌麥昔錫職德緝', None),
    ('第十八部', '物迄月沒曷末黠鎋屑薛葉怗', None),
    ('第十九部', '合盍業洽狎乏', None),
]
CILIN_SPLIT = {'泰': ('第三部', '第五部'), '佳': ('第十部', '第五部'), '蟹': ('第十部', '第五部'),
               '卦': ('第十部', '第五部'), '夬': ('第十部', '第五部')}

# A traditional character whose readings are written by different simplified characters:
# OpenCC writes one form for all of them; here the reading (by rhyme) that keeps the other one.
FORM_BY_READING = {
    ('乾', '仙'): '乾',   # qián 乾坤; gān 乾燥 (寒 韵) is 干
    ('蘋', '真'): '蘋',   # pín 白蘋 (大萍); píng 苹 (庚 韵) is its own character
    ('於', '模'): '於',   # wū 於戏 (于 is never read so)
    ('徵', '止'): '徵',   # zhǐ 宫商角徵羽; zhēng 徵召 is 征
    ('閒', '山'): '间',   # jiān 古闲切 "隙也近也又中閒": the 广韵 heads 间 so, 闲 (戶閒切) is 閑
    ('閒', '襇'): '间',   # jiàn 古苋切 "廁也…隔也": 间隔, 间断
}

# Old and variant forms the glosses keep after OpenCC and the shared variant table, each with
# the standard form a reader knows: X皃 is X貌 (充塞皃), 辝 is 辞, 煑 is 煮. Glosses only: the
# heads stay as the 广韵 writes them. No gloss kept says "亦作" or "同" before one of these.
GLOSS_FORMS = {
    '皃': '貌', '辝': '辞', '妬': '妒', '袴': '裤', '煑': '煮', '麤': '粗', '葅': '菹', '鼄': '蛛',
    '螘': '蚁', '甖': '罂', '瑇': '玳', '纔': '才', '灑': '洒', '滷': '卤', '譍': '应',
}

# Readings of a rare character that simplification wrote with the form of a common one: a
# poet who writes the common character never means them, and listing them would give that
# character a tone and a sense it does not have. (广韵 head, rhyme.)
MERGED_AWAY = {
    ('听', '軫'),  # yǐn "口大皃"; 听 is 聽 (他丁切, 他定切)
    ('听', '隱'),  # yǐn "笑皃"
    ('胜', '青'),  # xīng "犬膏臭也" (腥); 胜 is 勝 (识蒸切, 诗证切)
    ('虫', '尾'),  # huǐ "鱗介摠名" (虺); 虫 is 蟲
    ('机', '脂'), ('机', '旨'),  # jī, jǐ "木名似榆"; 机 is 機
    ('医', '霽'),  # yì "藏弓弩矢器" (the quiver); 医 is 醫
    ('胆', '寒'),  # "胆口脂澤"; 胆 is 膽
    ('肮', '唐'),  # háng "肮犬大脈"; 肮 is 骯
    ('岭', '青'),  # líng "山深皃"; 岭 is 嶺
    ('忧', '宥'),  # yòu "動曰也"; 忧 is 憂
    ('蚕', '銑'),  # tiǎn "螼蚓" (an earthworm); 蚕 is 蠶
    ('敌', '鎋'),  # "盡皃"; 敌 is 敵
    ('猎', '昔'),  # "獸名似熊"; 猎 is 獵
    ('极', '葉'), ('极', '業'),  # jí "驢上負版"; 极 is 極
    ('担', '旱'),  # dǎn "笞也"; 担 is 擔
    ('唇', '真'),  # zhēn "驚也"; 唇 is 脣
    ('园', '桓'),  # wán "圓削"; 园 is 園
    ('庄', '耕'),  # péng "平也"; 庄 is 莊
    ('灵', '青'),  # "小熱皃"; 灵 is 靈
    ('体', '混'),  # bèn "麤皃又劣也"; 体 is 體
    ('广', '琰'), ('广', '儼'),  # yǎn "因巖爲屋"; 广 is 廣
    ('达', '霽'),  # tì "足滑"; 达 is 達
}

# Today's standard form of a word whose 广韵 entry is headed by an older or variant form (the
# 广韵 itself: 顋 "俗又作腮"); the standard form is listed with that entry's reading and gloss.
# (standard form, 广韵 head after conversion, rhyme or '' for every rhyme of the head).
STANDARD_FORMS = [
    ('腮', '顋', ''), ('窗', '窻', ''), ('匆', '悤', ''), ('剑', '劒', ''), ('碗', '椀', ''),
    ('抬', '擡', ''), ('拿', '拏', '麻'), ('胸', '胷', ''), ('糕', '餻', ''), ('稿', '稾', '晧'),
    ('壳', '㱿', '覺'), ('裤', '袴', ''), ('联', '聮', ''), ('嘴', '觜', '紙'), ('着', '著', '藥'),
    ('煮', '煑', ''), ('棕', '椶', ''), ('么', '幺', ''),  # 么 yāo, the same as 幺 (六么)
    ('韩', '𩏑', ''), ('鞍', '鞌', ''), ('罕', '䍐', ''), ('耗', '秏', '号'), ('拆', '坼', '陌'),
    ('魂', '䰟', ''),     # 戶昆切 "魂魄也": the 广韵 heads the word with the old form
    ('裙', '帬', ''),     # 渠云切: the next entry 裠 says "亦作裙"
    ('享', '亯', ''),     # 許兩切 "獻也祭也": 亨 beside it says "亦作享"
    ('婿', '壻', ''),     # 蘇計切 "女夫": 婿 is today's form of 壻
    ('砖', '甎', ''),     # 職緣切 "甎瓦"
    ('冗', '宂', ''),     # 而隴切 "宂散也"
    ('柿', '柹', ''),     # 鉏里切 "果名"
    ('嗅', '齅', ''),     # 許救切 "以鼻取氣亦作嗅"
    ('咒', '呪', ''),     # 職救切 "呪詛"
    ('扯', '撦', ''),     # 昌者切 "裂開": 扯 is the later form
    ('蛔', '蚘', ''),     # 戶恢切 "人腹中長蟲"
    ('歪', '竵', ''),     # 火媧切 "物不正": 歪 is the later form
    ('鳖', '鼈', ''),     # 并列切 "魚鼈俗作鱉"
    ('垄', '垅', ''),     # 力踵切 壠 "亦作壟"
    ('孪', '㝈', ''),     # 生患切, 所眷切 "雙生子亦作孿"
    ('幂', '幎', ''),     # 莫狄切 "覆也亦作幂"
    ('撇', '撆', ''),     # 普蔑切 "亦作撇"
    ('蠕', '蝡', '準'),   # 而兖切 "蝡動或作蠕"; the 獮 entry "蟲動" has no such note
    ('拽', '抴', '薛'),   # 羊列切 "亦作拽"; 余制切 "數也" is another word
    ('烹', '亨', '撫庚'), # 撫庚切 "煑也俗作烹"; 許庚切 "通也" is 亨
    ('狠', '很', ''),     # 胡墾切 "佷戾也俗作狠"
    ('摹', '摸', '模'),   # 莫胡切 "以手摸也亦作摹"
    ('揪', '揫', ''),     # 即由切 "束也聚也": 揪 is today's form of 揫
]

# Readings the 广韵 lacks that the poets use, each certain from
# the verse itself: (character, the 广韵 rhyme whose group takes it, the word it is read in).
# 强 qiǎng 勉强 (辛弃疾「为赋新词强说愁」), 探 tàn (李商隐「青鸟殷勤为探看」), 样 yàng, 攒 cuán
# and 杆 gān rhyming in 寒 (李煜「带恨眉儿远岫攒」「为谁和泪倚栏杆」), 娉 pīng 娉婷.
FURTHER_READINGS = [('强', '養', '勉强'), ('探', '勘', '探看'), ('样', '漾', '模样'), ('攒', '桓', '攒聚'),
                    ('杆', '寒', '栏杆'), ('娉', '青', '娉婷')]
FURTHER_NOTE = '《广韵》未载而诗词用韵中常见的读音，补收于此（括号内是词例）：'

# 戈载 puts the 唇音 characters of 有韵 that the Song poets rhyme with 语 and 麌 in 第四部 as well.
CILIN_FURTHER = [('第四部仄声', '否妇负阜母亩某牡')]
CILIN_FURTHER_NOTE = '据戈载《词林正韵》，有韵的唇音字宋词多与本部同押，也收于本部：'

# The combo captions that spell a group otherwise than the rhyme books do.
CAPTION_NAMES = {'七麌': '七雨', '二十九豏': '二十九槛', '四寘': '四置', '二十二祃': '二十二驾'}

# 词韵: the combo caption of each 部, as the group menu shows it.
CI_CAPTIONS = [
    '[平仄]东冬董肿送宋韵',
    '[平仄]江阳讲养绛漾韵',
    '[平仄]支微齐灰[半]纸尾荠贿[半]未霁泰[半]队[半]韵',
    '[平仄]鱼虞语麌御遇韵',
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

# 词韵: the 平水韵 groups each 部 merges, by half, as the documents name them.
CI_SOURCES = [
    ('上平声一东、二冬', '上声一董、二肿，去声一送、二宋'),
    ('上平声三江、下平声七阳', '上声三讲、二十二养，去声三绛、二十三漾'),
    ('上平声四支、五微、八齐、十灰（半）', '上声四纸、五尾、八荠、十贿（半），去声四寘、五未、八霁、九泰（半）、十一队（半）'),
    ('上平声六鱼、七虞', '上声六语、七麌，去声六御、七遇'),
    ('上平声九佳（半）、十灰（半）', '上声九蟹（半）、十贿（半），去声九泰（半）、十卦（半）、十一队（半）'),
    ('上平声十一真、十二文、十三元（半）', '上声十一轸、十二吻、十三阮（半），去声十二震、十三问、十四愿（半）'),
    ('上平声十三元（半）、十四寒、十五删，下平声一先', '上声十三阮（半）、十四旱、十五潸、十六铣，去声十四愿（半）、十五翰、十六谏、十七霰'),
    ('下平声二萧、三肴、四豪', '上声十七筱、十八巧、十九皓，去声十八啸、十九效、二十号'),
    ('下平声五歌', '上声二十哿，去声二十一个'),
    ('上平声九佳（半），下平声六麻', '上声九蟹（少数）、二十一马，去声十卦（半）、二十二祃'),
    ('下平声八庚、九青、十蒸', '上声二十三梗、二十四迥，去声二十四敬、二十五径'),
    ('下平声十一尤', '上声二十五有，去声二十六宥'),
    ('下平声十二侵', '上声二十六寝，去声二十七沁'),
    ('下平声十三覃、十四盐、十五咸', '上声二十七感、二十八琰、二十九豏，去声二十八勘、二十九艳、三十陷'),
    ('入声一屋、二沃', None),
    ('入声三觉、十药', None),
    ('入声四质、十一陌、十二锡、十三职、十四缉', None),
    ('入声五物、六月、七曷、八黠、九屑、十六叶（业韵除外）', None),
    ('入声十五合、十七洽，及十六叶中的业韵', None),
]

NUMERALS = '〇一二三四五六七八九十'


# --- the package ---------------------------------------------------------------------------

def run(args, **kw):
    return subprocess.run(args, check=True, **kw)


def guangyun_entries(cache):
    """The 广韵's entries in the book's order: (head, rhyme, 反切, gloss, 呼)."""
    os.makedirs(cache, exist_ok=True)
    tgz = os.path.join(cache, '%s-%s.tgz' % (PACKAGE, VERSION))
    if not os.path.exists(tgz):
        run(['npm', 'pack', '--silent', '%s@%s' % (PACKAGE, VERSION)], cwd=cache, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
    with open(tgz, 'rb') as f:
        if hashlib.sha1(f.read()).hexdigest() != SHA1:
            sys.exit('%s: not the pinned package' % tgz)
    unpacked = os.path.join(cache, PACKAGE)
    with tarfile.open(tgz) as t:
        t.extractall(unpacked)
    script = ('const T = require(process.argv[1]); const out = [];'
              'for (const e of T.資料.廣韻.iter條目()) { const p = e.音韻地位;'
              ' out.push([e.字頭, e.來源.韻目, e.反切 || "", e.釋義, p ? (p.呼 || "") : ""].join("\\t")); }'
              'process.stdout.write(out.join("\\n") + "\\n");')
    out = run(['node', '-e', script, os.path.join(unpacked, 'package', 'index.js')],
              stdout=subprocess.PIPE).stdout.decode('utf-8')
    with open(os.path.join(unpacked, 'package', 'LICENSE'), encoding='utf-8') as f:
        licence = f.read()
    return [tuple(line.split('\t')) for line in out.splitlines()], licence


def opencc(lines, config='t2s.json'):
    """Each line converted to simplified characters (or by `config`) on its own."""
    text = '\n'.join(lines) + '\n'
    out = run(['opencc', '-c', config], input=text.encode('utf-8'), stdout=subprocess.PIPE).stdout
    result = out.decode('utf-8').split('\n')[:len(lines)]
    assert len(result) == len(lines)
    return result


# --- glosses ---------------------------------------------------------------------------------

COUNT = '[一二三四五六七八九十百]+'


def short_gloss(gloss, fanqie):
    """The first sense of a 广韵 gloss, without its 反切, count and further readings: "视也"
    of "視也苦寒切七". Empty where the gloss only points to another reading."""
    label = ''
    # An entry that refers to the one before repeats its gloss in brackets: "上同（黏也…）",
    # "並俗（…）", "見上注（…）"; a sense of its own before the reference comes first ("止息亦上同").
    m = re.match(r'^([^（]*)（(.*)）$', gloss)
    pointer = m and re.search(r'並?亦?(上同|同上|[二三]同|見上注|俗|古文|籀文|亦作|或作)', m.group(1))
    if m and not m.group(1):
        gloss = m.group(2)
    elif pointer and pointer.start() > 0 and m.group(1)[:pointer.start()] != '說文':
        gloss = m.group(1)[:pointer.start()]
    elif pointer:
        label = pointer.group(1) + ' ' if pointer.group(1) in ('古文', '籀文') else ''
        gloss = m.group(2)
    # A 反切 (two characters and 切) with the count of its homophones or a further reading.
    # Two or three 反切 at once first ("又初兩七羊二切"), or the last pair would pass for one.
    gloss = re.sub(r'(?:又|亦)?(?:[^\s]{2}){2,3}[二三]切(?:' + COUNT + r'$)?', '', gloss)
    gloss = re.sub(r'(?:又|亦)?[^\s]{2}切(?:' + COUNT + r')?(?=' + COUNT + r'|又|亦|$)', '', gloss)
    gloss = re.sub(r'(?:又|亦)音.(?:' + COUNT + r'$)?', '', gloss)
    # A 反切 written before the sense ("昌來切牛羊無子一"): its count ends the gloss.
    gloss = re.sub(r'^[^\s]{2}切(.*?)(?:' + COUNT + r')?$', r'\1', gloss)
    gloss = re.sub(r'[又亦]+$', '', gloss.strip())
    if not gloss:
        return label.strip()
    return label + first_sense(gloss)


def first_sense(gloss):
    end = gloss.find('也')
    if 0 <= end <= 11:
        return gloss[:end + 1]
    cut = gloss.find('又')
    if 0 < cut <= 10:
        return gloss[:cut]
    return gloss if len(gloss) <= 10 else gloss[:10] + '…'


# --- ordering ---------------------------------------------------------------------------------

def level(c):
    """0 for GB2312 level 1, 1 for level 2, 2 for the rest."""
    try:
        b = c.encode('gb2312')
    except UnicodeEncodeError:
        return 2
    if len(b) != 2:
        return 2
    return 0 if b[0] <= 0xD7 else 1


def common_first(chars):
    return sorted(chars, key=lambda c: (level(c), chars.index(c)))


def sense(gloss):
    """A gloss without the label of an old form ("籀文 说文曰知时畜也" of 鷄 beside 雞)."""
    return re.sub('^(古文|籀文) ', '', gloss)


# Glosses two different words can share: they do not make two heads one word.
COMMON_GLOSSES = {'', '姓也', '姓', '人名', '地名', '水名', '山名', '县名', '草名', '木名', '鸟名', '鱼名', '虫名', '兽名'}


class Readings:
    """The characters of one rhyme book by group label, in the 广韵's order, and each
    character's readings per group: the short gloss of its own 广韵 entry in that group, and
    where simplification wrote two words of the 广韵 with one character (松 and 鬆), each word's
    gloss under its traditional form."""

    def __init__(self):
        self.groups = OrderedDict()  # label -> OrderedDict(char -> OrderedDict(head -> [gloss, own]))
        self.where = OrderedDict()  # char -> [labels]

    def add(self, label, char, gloss, head=None, own=True):
        group = self.groups.setdefault(label, OrderedDict())
        if char not in group:
            group[char] = OrderedDict()
            self.where.setdefault(char, []).append(label)
        heads = group[char]
        head = char if head is None else head
        if head not in heads:
            heads[head] = [gloss, own]
            return
        old_gloss, old_own = heads[head]
        # A character's own entry in the group outranks a reading another entry points to
        # ("又X切"); among equals the first gloss holds unless it is empty.
        if (own and not old_own) or (not old_gloss and gloss and own == old_own):
            heads[head] = [gloss, own]

    def settle(self):
        """Decides, per character, which 广韵 heads are one word with it: the character itself
        where it is a head, else its usual traditional form (发: 發, not 髮), else the first
        head; and every head whose glosses are among that one's or share one with them (variant
        forms, "上同"; 准 and 準 both "均也"). The
        others stay apart and are named. Afterwards each group maps a character to
        OrderedDict(form -> gloss), form '' for the character's word."""
        chars = list(self.where)
        usual = dict(zip(chars, opencc(chars, 's2t.json')))
        for c, labels in self.where.items():
            order = []
            for label in labels:
                order += [h for h in self.groups[label][c] if h not in order]
            heads = [h for h in order if h]
            main = c if c in heads else usual[c] if usual[c] in heads else heads[0] if heads else ''
            main_glosses = {sense(self.groups[l][c][main][0]) for l in labels if main in self.groups[l][c]}
            # word[h]: the form a head is shown under; a second variant of a named word (麪,
            # 麵) goes under the first.
            word = {main: '', '': ''}
            named = []
            for h in order:
                glosses = {sense(self.groups[l][c][h][0]) for l in labels if h in self.groups[l][c]} - {''}
                if glosses & main_glosses - COMMON_GLOSSES or glosses <= main_glosses:
                    word[h] = ''
                    continue
                word[h] = next((n for n, ng in named if glosses & ng - COMMON_GLOSSES or glosses <= ng), h)
                if word[h] == h:
                    named.append((h, glosses))
            for label in labels:
                heads = self.groups[label][c]
                settled = OrderedDict()
                for form in [''] + [n for n, _ in named]:
                    rs = [heads[h] for h in order if h in heads and word[h] == form]
                    if rs:
                        settled[form] = sorted(rs, key=lambda r: (not r[1], not r[0]))[0][0]
                self.groups[label][c] = settled

    def chars(self, label):
        return common_first(list(self.groups.get(label, {})))

    def readings(self, c):
        """(label, form, gloss) of every reading of `c`, form '' for its own word."""
        return [(l, f, g) for l in self.where[c] for f, g in self.groups[l][c].items()]

    def marked(self, c, label, name, own='本韵'):
        """"中〔本韵 当也；上平声一东 平也〕": every reading with its 广韵 sense, the one of this
        group first; a word simplification merged in is named by its traditional form:
        "松〔本韵 木名；鬆 本韵 发乱皃；鬆 去声一送 …〕"."""
        mine = [r for r in self.readings(c) if r[0] == label]
        others = [r for r in self.readings(c) if r[0] != label]
        return '%s〔%s〕' % (c, '；'.join(reading_text(f, own if l == label else name(l), g)
                                          for l, f, g in mine + others))


def reading_text(form, where, gloss):
    return ' '.join(p for p in (form, where, gloss) if p)


def rows(items, width):
    return '\n'.join(''.join(items[i:i + width]) for i in range(0, len(items), width))


def lines_of(items, limit=48):
    out, line = [], ''
    for item in items:
        if line and len(line) + len(item) > limit:
            out.append(line)
            line = ''
        line += item
    if line:
        out.append(line)
    return '\n'.join(out)


CHECK = {'on': False, 'differ': []}


def write_file(full, text):
    if CHECK['on']:
        try:
            with open(full, encoding='utf-8', newline='') as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            CHECK['differ'].append(os.path.relpath(full, ROOT))
        return
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def write(path, text):
    write_file(os.path.join(DATA, path), text)


# --- reading the 广韵 into simplified characters ------------------------------------------

def with_further_readings(entries):
    """The entries, each followed by the further readings its gloss names ("又音亡", "又巫放切",
    "又徂紅在冬二切") where the 广韵 itself places that reading in one rhyme only: the 反切 heads a
    小韵 of one rhyme, or the character named has one rhyme. The 广韵 lists many a reading only so
    (忘 stands under 漾 with "又音亡"; 平水韵 lists it in 七阳 as well)."""
    by_fanqie, by_head = {}, {}
    for head, rhyme, fanqie, _, _ in entries:
        if fanqie:
            by_fanqie.setdefault(fanqie, set()).add(rhyme)
        by_head.setdefault(head, set()).add(rhyme)
    out = []
    for entry in entries:
        head, rhyme, fanqie, gloss, hu = entry
        out.append(entry + (True,))
        inner = re.sub(r'^[^（]{0,8}（(.*)）$', r'\1', gloss)
        found = []
        for m in re.finditer(r'又((?:[^\s切音又二三]{2}){1,3})([二三]?)切', inner):
            pairs = [m.group(1)[i:i + 2] for i in range(0, len(m.group(1)), 2)]
            if len(pairs) == (2 if m.group(2) == '二' else 3 if m.group(2) == '三' else 1):
                found += [by_fanqie.get(f, set()) for f in pairs]
        for m in re.finditer(r'又音(.)', inner):
            found.append(by_head.get(m.group(1), set()))
        for rhymes in found:
            # A reading the character has an entry of its own for shows that entry: 行 under 唐
            # says "又戶庚…切", and its 庚 entry says "行步也", not the 唐 sense "伍也".
            if len(rhymes) == 1 and rhyme not in rhymes and not rhymes <= by_head[head]:
                out.append((head, next(iter(rhymes)), '', gloss, '', False))
    return out


def simplified_entries(entries):
    """(simplified character, rhyme, short gloss in simplified characters, 呼, the 广韵 head,
    whether the entry is the character's own) for each entry, in the book's order. Readings of
    a rare character that the simplified form merged into a common one are left out."""
    heads = sorted({e[0] for e in entries})
    simple = dict(zip(heads, opencc(heads)))
    # In the glosses 閒 is 間 (之閒, 中閒, 河閒), but for 幽閒; OpenCC writes every 閒 as 闲.
    glosses = [short_gloss(re.sub('(?<!幽)閒', '間', e[3]), e[2]) for e in entries]
    # An entry that only points to the word's other reading ("又音中", "又陟隆切") is the same
    # word: it shows the sense the word's first entry with one gives.
    def word(e):
        return e[0], FORM_BY_READING.get((e[0], e[1]), ''), (e[0], e[1]) in MERGED_AWAY
    first = {}
    for e, g in zip(entries, glosses):
        if g:
            first.setdefault(word(e), g)
    glosses = [g or first.get(word(e), '') for e, g in zip(entries, glosses)]
    unique_glosses = sorted(set(glosses))
    normalise = Normaliser()
    simple_gloss = {g: ''.join(GLOSS_FORMS.get(c, c) for c in normalise(s))
                    for g, s in zip(unique_glosses, opencc(unique_glosses))}
    out = []
    for (head, rhyme, fanqie, gloss, hu, own), g in zip(entries, glosses):
        if (head, rhyme) in MERGED_AWAY:
            continue
        c = FORM_BY_READING.get((head, rhyme), simple[head])
        if len(c) != 1:
            c = head
        out.append((c, rhyme, simple_gloss[g], hu, head, own))
        for standard, head_form, only in STANDARD_FORMS:
            if c == head_form and only in ('', rhyme, fanqie):
                out.append((standard, rhyme, simple_gloss[g], hu, head, own))
    return out


def tone_of(rhyme_name):
    for tone, groups in PINGSHUI:
        for name, rhymes in groups:
            if rhyme_name in rhymes:
                return tone
    raise KeyError(rhyme_name)


def pingshui_readings(entries):
    by_rhyme = {}
    for tone, groups in PINGSHUI:
        for name, rhymes in groups:
            for r in rhymes:
                assert r not in by_rhyme, r
                by_rhyme[r] = tone + name
    assert len(by_rhyme) == 206, len(by_rhyme)
    readings = Readings()
    for tone, groups in PINGSHUI:
        for name, _ in groups:
            readings.groups[tone + name] = OrderedDict()
    for c, rhyme, gloss, _, head, own in entries:
        readings.add(by_rhyme[rhyme], c, gloss, head, own)
    readings.settle()
    return readings


def further_note(readings, label, further, note):
    found = ['%s（%s）' % (c, word) if word else c for c, group, word in further
             if group == label and c in readings.groups[label]]
    return '\n%s%s\n' % (note, '、'.join(found)) if found else ''


def cilin_readings(entries):
    table = json.load(open(os.path.join(TABLES, 'Cilin_Rhyme.json'), encoding='utf-8'))
    listed = {}
    for part, halves in table.items():
        for cs in halves.values():
            for c in cs:
                listed.setdefault(c, set()).add(part)
    by_rhyme = {}
    for part, level_rhymes, oblique_rhymes in CILIN:
        for r in level_rhymes:
            by_rhyme.setdefault(r, []).append((part, '平声' if oblique_rhymes is not None else '入声'))
        for r in oblique_rhymes or '':
            by_rhyme.setdefault(r, []).append((part, '仄声'))
    readings = Readings()
    for part, _, oblique in CILIN:
        for half in (('平声', '仄声') if oblique is not None else ('入声',)):
            readings.groups[part + half] = OrderedDict()
    for c, rhyme, gloss, hu, head, own in entries:
        places = by_rhyme[rhyme]
        if rhyme in CILIN_SPLIT:
            first, second = CILIN_SPLIT[rhyme]
            parts = listed.get(c, set())
            if first in parts and second in parts and rhyme != '泰':
                chosen = {first, second}
            elif first in parts and second not in parts:
                chosen = {first}
            elif second in parts and first not in parts:
                chosen = {second}
            elif rhyme == '泰':
                chosen = {first if hu == '合' else second}
            else:
                chosen = {second}
            places = [p for p in places if p[0] in chosen]
        for part, half in places:
            readings.add(part + half, c, gloss, head, own)
    # The same reading as in 第十二部 (the 有 and 厚 entries), so the same sense.
    for label, chars in CILIN_FURTHER:
        for c in chars:
            for head, (gloss, own) in readings.groups['第十二部仄声'][c].items():
                readings.add(label, c, gloss, head, own)
    readings.settle()
    return readings


# --- the documents -----------------------------------------------------------------------------

def rhyme_names(rhymes):
    return '、'.join(opencc(list(rhymes)))


def group_body(readings, label, name, own_heading, shared_heading, what):
    chars = readings.chars(label)
    own = [c for c in chars if len(readings.readings(c)) == 1]
    shared = [c for c in chars if len(readings.readings(c)) > 1]
    text = '%s（%d字）：\n%s\n' % (own_heading, len(own), rows(own, 40))
    if shared:
        text += ('\n%s（%d字，括号内是它在本%s和它又见的%s的读音，各注《广韵》释义；简化后合为一字的，'
                 '另一字注出繁体）：\n%s\n'
                 % (shared_heading, len(shared), what, what, lines_of([readings.marked(c, label, name, '本' + what) for c in shared])))
    return text


def pingshui(readings):
    docs = []
    number = 0
    for tone, groups in PINGSHUI:
        for name, rhymes in groups:
            number += 1
            label = tone + name
            caption = '[%s]%s' % (tone, CAPTION_NAMES.get(name, name))
            title = caption if name not in CAPTION_NAMES else '%s（即%s%s）' % (caption, tone, name)
            kind = '平声' if '平' in tone else ('入声，属仄声' if tone == '入声' else '仄声')
            text = '%s\n\n平水韵%s%s，%s；合《广韵》%s韵。\n\n' % (title, tone, name, kind, rhyme_names(rhymes))
            text += group_body(readings, label, lambda l: l, '本韵的字',
                               '又见他韵的字，多为一字数读', '韵')
            text += further_note(readings, label, [(c, tone + name, w) for c, r, w in FURTHER_READINGS if r in rhymes],
                                 FURTHER_NOTE)
            text += '\n' + SOURCE_LINE + '繁体原为不同的字、简化后合为一字的，按各字的读音分列各韵。\n'
            write('平水韵/%02d.txt' % number, text)
            docs.append(text)

    # 可平可仄: the characters that stand in a level-tone group and in an oblique-tone group.
    def is_level(label):
        return '平' in label[:3]
    both = [c for c in readings.where
            if any(is_level(l) for l in readings.where[c]) and any(not is_level(l) for l in readings.where[c])]
    both = common_first(both)
    marked = ['%s〔%s〕' % (c, '；'.join(reading_text(f, l, g) for l, f, g in readings.readings(c))) for c in both]
    text = ('[可平可仄]\n\n下列各字在平水韵中既见于平声韵，又见于仄声（上、去、入）韵，是一字数读：'
            '读音不同，意义或用法多也不同，须按诗中的意义定其平仄（%d字，常用字在前；括号内是它所在的韵，'
            '各注《广韵》释义；简化后合为一字的，另一字注出繁体）：\n%s\n\n%s\n'
            % (len(both), lines_of(marked), SOURCE_LINE))
    write('平水韵/108.txt', text)
    docs.append(text)
    return docs


def ci_rhyme(readings):
    def name(label):
        return label

    def notes(label, rhymes):
        further = [(c, label, w) for c, r, w in FURTHER_READINGS if r in rhymes]
        text = further_note(readings, label, further, FURTHER_NOTE)
        for group, chars in CILIN_FURTHER:
            text += further_note(readings, label, [(c, group, '') for c in chars], CILIN_FURTHER_NOTE)
        return text
    docs = []
    for number, ((part, level_rhymes, oblique_rhymes), (level_src, oblique_src)) in enumerate(zip(CILIN, CI_SOURCES), 1):
        caption = CI_CAPTIONS[number - 1]
        if oblique_rhymes is None:
            text = ('词韵 · %s · 入声\n%s\n\n本部为入声韵：平水韵%s通用（《广韵》%s韵）。\n\n'
                    % (part, caption, level_src, rhyme_names(level_rhymes))
                    + group_body(readings, part + '入声', name, '本部的字', '又见他部的字', '部')
                    + notes(part + '入声', level_rhymes)
                    + '\n入声字在今天的普通话里已分读平、上、去三声，填词时仍按入声使用。\n' + SOURCE_LINE + '\n')
            write('词韵/%02d.txt' % number, text)
            docs.append(text)
            continue
        level = ('词韵 · %s · 平声\n%s\n\n本部平声：平水韵%s通用（《广韵》%s韵）。\n\n'
                 % (part, caption, level_src, rhyme_names(level_rhymes))
                 + group_body(readings, part + '平声', name, '本部平声的字', '又见他部或本部仄声的字', '部')
                 + notes(part + '平声', level_rhymes)
                 + '\n' + SOURCE_LINE + '\n')
        oblique = ('词韵 · %s · 仄声\n%s\n\n本部仄声：平水韵%s通用（《广韵》%s韵）。\n\n'
                   % (part, caption, oblique_src, rhyme_names(oblique_rhymes))
                   + group_body(readings, part + '仄声', name, '本部仄声（上声、去声）的字', '又见他部或本部平声的字', '部')
                   + notes(part + '仄声', oblique_rhymes)
                   + '\n入声字另成五部（第十五至第十九部），不在此列。\n' + SOURCE_LINE + '\n')
        write('词韵/%02d.txt' % number, level)
        write('词韵/%02da.txt' % number, oblique)
        docs += [level, oblique]
    return docs


def unique(chars):
    return list(OrderedDict.fromkeys(chars))


def xin_rhyme():
    table = json.load(open(os.path.join(TABLES, 'Xinyun_Rhyme.json'), encoding='utf-8'), object_pairs_hook=OrderedDict)
    out = []
    for name, halves in table.items():
        level_chars = unique(halves['平'])
        oblique = unique(halves['仄'])
        out.append('%s\n平声（阴平、阳平，%d字）：\n%s\n仄声（上声、去声，%d字）：\n%s\n'
                   % (name, len(level_chars), rows(level_chars, 40), len(oblique), rows(oblique, 40)))
    return out


def main():
    args = sys.argv[1:]
    CHECK['on'] = '--check' in args
    args = [a for a in args if a != '--check']
    cache = os.path.abspath(args[0] if args else os.path.join(ROOT, 'build', 'import'))
    entries, licence = guangyun_entries(cache)
    write_file(os.path.join(THIRD_PARTY, 'LICENSE'), licence)
    entries = simplified_entries(with_further_readings(entries))
    # Head '': the reading of the character's own word, whichever 广韵 head spells it.
    entries += [(c, rhyme, word, '', '', True) for c, rhyme, word in FURTHER_READINGS]
    ping_docs = pingshui(pingshui_readings(entries))
    ci_docs = ci_rhyme(cilin_readings(entries))
    ping_intro = ('平水韵部\n\n平水韵共一百零六韵：上平声十五韵，下平声十五韵，上声二十九韵，去声三十韵，入声十七韵。'
                  '近体诗（律诗、绝句）押平声韵，一韵到底。下面依次列出各韵的字，常用字在前；一字见于几韵的，'
                  '在每韵中都列出，并注明它又见的韵。书末附「可平可仄」字表。\n\n')
    write('诗词常识/平水韵部.txt', ping_intro + '\n'.join(ping_docs))
    ci_intro = ('词韵简编\n\n词韵依戈载《词林正韵》分十九部：第一至第十四部各分平声、仄声（上声、去声同押），'
                '第十五至第十九部为入声。每部合并平水韵的若干韵，下面依次列出各部的字，常用字在前。\n\n')
    write('诗词常识/词韵简编.txt', ci_intro + '\n'.join(ci_docs))
    xin_intro = ('中华新韵\n\n以普通话读音为准，分为十四韵；同韵的字，平声（阴平、阳平）与仄声（上声、去声）分开。'
                 '一字数读的，在它的每个读音所属的韵中列出。\n\n')
    write('诗词常识/中华新韵.txt', xin_intro + '\n'.join(xin_rhyme()) + '\n' + XIN_SOURCE_LINE + '\n')
    if CHECK['differ']:
        sys.exit('differs from the committed file: ' + ', '.join(CHECK['differ']))


if __name__ == '__main__':
    main()
