#!/usr/bin/env python3
"""Writes the explanations (释疑), patterns (格律) and line-broken patterns (换行) of the 35
couplet forms into content/data/联律图谱. A couplet's pattern follows from the rules of the
regulated line (律句): the first line ends on an oblique tone, the second on a level tone, the
two lines oppose each other position by position, and the clauses of a long couplet end in the
"horse-hoof" order. Re-running it reproduces its output byte for byte.

    tools/import/couplet_patterns.py
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'content', 'data', '联律图谱')

# The catalogue names, in catalogue order (file stems 01 to 35).
FORMS = ['四言', '五言', '五言又一体', '六言', '七言', '七言又一体', '四/七言', '四/七言又一体', '七/四言', '七/四言又一体',
         '五/六言', '五/六言又一体', '五/七言', '五/七言又一体', '七/五言', '七/五言又一体', '六/七言', '六/七言又一体',
         '五/五/六言', '五/四/七言', '六/六/七言', '五/六/七言', '七/四/七言', '三/三/四/七言', '四/四/六/七言',
         '五/四/五/七言', '四/七/五/四言', '五/四/六/六/七言', '七/六/六/五/七言', '四/六/五/四/七/四言',
         '四/四/四/四/五/七言', '七/五/六/七/四/七/七言', '四/三/四/五/五/五/七言', '五/五/四/七/六/五/五/七言',
         '七/四/六/四/六/四/五/七言']

DIGITS = {'三': 3, '四': 4, '五': 5, '六': 6, '七': 7}
NUMERALS = '零一二三四五六七八九十'

# The regulated clause of each length by its final tone: the common form ("A") and, for five
# and seven characters, the other form ("B"). 平 = level, 仄 = oblique.
CLAUSES = {
    (3, '仄'): ['平平仄'], (3, '平'): ['仄仄平'],
    (4, '仄'): ['平平仄仄'], (4, '平'): ['仄仄平平'],
    (5, '仄'): ['仄仄平平仄', '平平平仄仄'], (5, '平'): ['平平仄仄平', '仄仄仄平平'],
    (6, '仄'): ['仄仄平平仄仄'], (6, '平'): ['平平仄仄平平'],
    (7, '仄'): ['平平仄仄平平仄', '仄仄平平平仄仄'], (7, '平'): ['仄仄平平仄仄平', '平平仄仄仄平平'],
}

# How each regulated clause is charted: ◎ where either tone keeps it regular, the fixed tone
# where a change would make 孤平 or 三平尾 or break the line's rule (the same marks as the
# verse book's charts).
CHART = {
    '平平仄': '◎○●', '仄仄平': '◎●○',
    '平平仄仄': '◎○◎●', '仄仄平平': '◎●○○',
    '仄仄平平仄': '◎●○○●', '平平平仄仄': '◎○○●●', '平平仄仄平': '○○●●○', '仄仄仄平平': '◎●●○○',
    '仄仄平平仄仄': '◎●○○◎●', '平平仄仄平平': '◎○◎●○○',
    '平平仄仄平平仄': '◎○◎●○○●', '仄仄平平平仄仄': '◎●◎○○●●',
    '仄仄平平仄仄平': '◎●○○●●○', '平平仄仄仄平平': '◎○◎●●○○',
}

OPPOSITE = {'平': '仄', '仄': '平'}

RULES = '''对联的基本要求：
一、字数相等：上联与下联字数相同，句读一致。
二、词性相对：相同位置的词语词性相同或相近，结构一致，如名词对名词、动词对动词、形容词对形容词，数量词对数量词。
三、平仄相对：上下联相同位置（特别是节奏点）的字平仄相反。一般以句中双数字为节奏点，平仄交替。
四、上仄下平：上联末字用仄声，下联末字用平声，也叫「仄收平落」。
五、内容相关：上下联意思相关而不重复，避免「合掌」（上下联意思相同）。
六、忌重字：上下联之间一般不用相同的字（有意的叠字、复字除外，但须上下联对应）。'''

LEGEND = ('谱中○为平声，●为仄声，◎为可平可仄。分句第一、三、五字也有标○或●的：那里改用他声会成「孤平」「三平尾」'
          '或拗句，与律诗绝句的谱相同，以谱为准。')


def numeral(n):
    if n <= 10:
        return NUMERALS[n]
    tens, ones = divmod(n, 10)
    return (NUMERALS[tens] if tens > 1 else '') + '十' + (NUMERALS[ones] if ones else '')


def clause_ends(count):
    """Final tones of the first line's clauses: the last oblique, then going back level, level,
    oblique, oblique, level, level ... (the horse-hoof order)."""
    back = ['仄'] + [('平' if (j + 1) // 2 % 2 == 1 else '仄') for j in range(1, count)]
    return list(reversed(back))


def form(name):
    base = name.replace('又一体', '')
    lengths = [DIGITS[p] for p in base.rstrip('言').split('/')]
    variant = 1 if name.endswith('又一体') else 0
    first = []
    for length, end in zip(lengths, clause_ends(len(lengths))):
        choices = CLAUSES[(length, end)]
        first.append(choices[min(variant, len(choices) - 1)])
    second = [''.join(OPPOSITE[t] for t in clause) for clause in first]
    return lengths, first, second


def chart(clauses):
    return [CHART[c] for c in clauses]


def explanation(name, lengths, first, second):
    title = name.replace('/', '、')
    total = sum(lengths)
    if len(lengths) == 1:
        shape = '上下联各%s字，共两句%s字。' % (numeral(total), numeral(total * 2))
    else:
        shape = ('上下联各%s个分句，依次为%s字，每联%s字。'
                 % (numeral(len(lengths)), '、'.join(numeral(n) for n in lengths), numeral(total)))
    text = '%s联\n\n%s\n\n' % (title, shape)
    text += ('格律依律句的规则推出：上联仄收，下联平收，上下联同一位置平仄相对；每个分句都是律句，'
             '句中以第二、四、六字为节奏点，平仄相间。')
    if len(lengths) > 1:
        text += ('分句的句脚按「马蹄韵」安排：从上联末句往前数，句脚依次为仄、平平、仄仄、平平……；'
                 '下联各句句脚与上联相反，末字用平声。')
    if name.endswith('又一体'):
        text += '又一体与本体的分别在五言、七言分句的起式，两者都是律句：本体用「仄仄平平仄」「平平仄仄平平仄」一类，又一体用「平平平仄仄」「仄仄平平平仄仄」一类。'
    text += '\n\n上联平仄：%s\n下联平仄：%s\n\n%s\n\n%s\n' % ('，'.join(first) + '。', '，'.join(second) + '。', RULES, LEGEND)
    return text


def main():
    for number, name in enumerate(FORMS, 1):
        lengths, first, second = form(name)
        up, down = chart(first), chart(second)
        stem = '%02d.txt' % number
        files = {
            '释疑': explanation(name, lengths, first, second),
            '格律': '上联：%s。\n下联：%s。\n' % ('，'.join(up), '，'.join(down)),
            '换行': '上联：\n%s\n\n下联：\n%s\n' % (
                '\n'.join(c + ('。' if i == len(up) - 1 else '，') for i, c in enumerate(up)),
                '\n'.join(c + ('。' if i == len(down) - 1 else '，') for i, c in enumerate(down))),
        }
        for kind, text in files.items():
            path = os.path.join(OUT, kind, stem)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)


if __name__ == '__main__':
    main()
