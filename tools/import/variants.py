"""Variant forms that OpenCC's conversion to simplified characters leaves or makes, and the
forms the shipped texts write instead. Used by the selection scripts after OpenCC.

- VARIANTS: old and variant forms with one standard form whatever the meaning (疎 -> 疏,
  劒 -> 剑, 鴈 -> 雁), reviewed one by one against the standard character list.
- IN_CONTEXT: conversions that depend on the meaning, by the words they stand in: OpenCC writes
  蘋 (pín, a water plant: 白蘋, 蘋洲, 采蘋) as 苹 and 徵 (zhǐ, the note: 宫徵) as 征; 沈沈 and
  沈吟 are 沉沉 and 沉吟 while 沈 the surname stays.
- gbk_forms(): a character OpenCC writes outside GBK (殢 -> 𣨼, 鬖 -> 𩭹, 圞 -> 𪢮) where the
  character it came from is in GBK: the texts keep that one, which every shipped font shows.
"""
import subprocess

# Lines that the data holds wrongly, or that the conversion spoils, against the poem as poets
# know it and every edition prints it: (as the converted data reads, as it is, why). Each is
# long enough to stand in one poem only.
ERRATA = [
    ('千里莺啼绿映江', '千里莺啼绿映红', '杜牧《江南春》：映红与下文的风、中、楼、雨同押东韵，「江」失韵'),
    ('山形依旧枕江流', '山形依旧枕寒流', '刘禹锡《西塞山怀古》：枕寒流，「江」为数据之误'),
    ('忽然一夜春风来', '忽如一夜春风来', '岑参《白雪歌送武判官归京》：忽如一夜，比喻之辞'),
    ('分曹射复', '分曹射覆', '李商隐《无题》：射覆为猜物之戏，覆是遮盖，转换误作「复」'),
    ('孤免凄凉', '孤兔凄凉', '吴文英《玉漏迟·瓜泾度中秋夕》：孤兔指月中玉兔，「免」为形近之误'),
    ('谓城朝雨', '渭城朝雨', '王维《送元二使安西》：渭城，「谓」为数据之误'),
    # The complete collection's older readings of lines everyone knows in the common text: the
    # common text, as the anthologies of the data print it.
    ('床前看月光', '床前明月光', '李白《静夜思》：通行本作「明月光」「望明月」，全唐诗作「看月光」「望山月」'),
    ('举头望山月', '举头望明月', '李白《静夜思》：同上'),
    ('黄砂直上白云间', '黄河远上白云间', '王之涣《凉州词》：通行本作「黄河远上」'),
    ('春光不度玉门关', '春风不度玉门关', '王之涣《凉州词》：通行本作「春风」'),
    ('两岸猿声啼不尽', '两岸猿声啼不住', '李白《早发白帝城》：通行本作「啼不住」'),
    ('红豆生南国，秋来发故枝', '红豆生南国，春来发几枝', '王维《相思》：通行本作「春来发几枝」'),
    ('寒雨连天夜入湖', '寒雨连江夜入吴', '王昌龄《芙蓉楼送辛渐》：通行本作「连江」「入吴」'),
    ('红烛秋光冷画屏', '银烛秋光冷画屏', '杜牧《秋夕》：通行本作「银烛」'),
    ('坐看牵牛织女星', '卧看牵牛织女星', '杜牧《秋夕》：通行本作「卧看」'),
    ('乡音难改鬓毛衰', '乡音无改鬓毛衰', '贺知章《回乡偶书》：通行本作「无改」'),
    ('闺中少妇不曾愁', '闺中少妇不知愁', '王昌龄《闺怨》：通行本作「不知愁」'),
]

VARIANTS = {
    '疎': '疏', '劒': '剑', '劔': '剑', '鴈': '雁', '猨': '猿', '桮': '杯', '盃': '杯', '隣': '邻',
    '鬬': '斗', '鬭': '斗', '堦': '阶', '鏁': '锁', '粧': '妆', '幷': '并', '竝': '并', '秪': '只',
    '牋': '笺', '菓': '果', '廻': '回', '逈': '迥', '霑': '沾', '牎': '窗', '窻': '窗', '窓': '窗',
    '牕': '窗', '煖': '暖', '揔': '总', '摠': '总', '虵': '蛇', '峯': '峰', '羣': '群', '畱': '留',
    '徧': '遍', '鷄': '鸡', '鵰': '雕', '甎': '砖', '椀': '碗', '筭': '算', '皷': '鼓', '躰': '体',
    '舩': '船', '攜': '携', '觧': '解', '嵗': '岁', '氷': '冰', '緜': '绵', '棊': '棋',
    '碁': '棋', '蔴': '麻', '塲': '场', '飜': '翻', '歎': '叹', '醻': '酬', '詠': '咏', '鞵': '鞋',
    '髪': '发', '斾': '旆', '壻': '婿', '遶': '绕', '悮': '误', '澘': '潸', '褭': '袅', '狥': '徇',
    '螘': '蚁', '隠': '隐',
}

# (as OpenCC writes it, as the text means it); longer words first where they overlap.
IN_CONTEXT = [
    ('白苹', '白蘋'), ('绿苹', '绿蘋'), ('青苹', '青蘋'), ('汀苹', '汀蘋'), ('苹洲', '蘋洲'),
    ('采苹', '采蘋'), ('苹花', '蘋花'), ('苹末', '蘋末'),
    ('宫征', '宫徵'), ('征羽', '徵羽'), ('商征', '商徵'),
    ('沈沈', '沉沉'), ('沈吟', '沉吟'), ('沈醉', '沉醉'), ('浮沈', '浮沉'), ('消沈', '消沉'),
    ('沈香', '沉香'), ('陆沈', '陆沉'), ('沈沦', '沉沦'), ('深沈', '深沉'), ('沈浮', '沉浮'),
    ('沈郁', '沉郁'), ('沈寂', '沉寂'), ('沈痛', '沉痛'), ('沈思', '沉思'), ('沈水', '沉水'),
    ('沈埋', '沉埋'), ('沈冥', '沉冥'), ('沈迷', '沉迷'), ('沈湎', '沉湎'), ('销沈', '销沉'),
]


def gbk_forms():
    """Non-GBK character OpenCC makes -> the GBK character it made it from, where only one."""
    chars = []
    for a in range(0x81, 0xFF):
        for b in range(0x40, 0xFF):
            if b == 0x7F:
                continue
            try:
                c = bytes([a, b]).decode('gbk')
            except UnicodeDecodeError:
                continue
            if '\u3400' <= c <= '\u9fff':
                chars.append(c)
    out = subprocess.run(['opencc', '-c', 't2s.json'], input=('\n'.join(chars) + '\n').encode('utf-8'),
                         stdout=subprocess.PIPE, check=True).stdout.decode('utf-8').split('\n')
    made = {}
    for c, o in zip(chars, out):
        if o != c and len(o) <= 2:
            try:
                o.encode('gbk')
            except UnicodeEncodeError:
                made.setdefault(o, []).append(c)
    return {o: cs[0] for o, cs in made.items() if len(cs) == 1}


class Normaliser:
    def __init__(self):
        self.gbk = gbk_forms()
        self.counts = {}

    def __call__(self, text):
        out = []
        for c in text:
            n = VARIANTS.get(c) or self.gbk.get(c)
            if n:
                self.counts[c] = self.counts.get(c, 0) + 1
            out.append(n or c)
        text = ''.join(out)
        for old, new in IN_CONTEXT:
            if old in text:
                self.counts[old] = self.counts.get(old, 0) + text.count(old)
                text = text.replace(old, new)
        for old, new, _ in ERRATA:
            if old in text:
                self.counts[old] = self.counts.get(old, 0) + text.count(old)
                text = text.replace(old, new)
        return text
