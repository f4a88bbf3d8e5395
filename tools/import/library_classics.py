#!/usr/bin/env python3
"""Writes the classical texts of the reading library into content/ from the chinese-poetry
package that tools/import/unpack.sh unpacked and converted to simplified characters:

  - 中华文库 / 经学宝库: 大学, 论语, 孟子, 中庸, 诗经 (whole texts);
  - 对联常识 16: 声律启蒙;
  - 常用信息: 三字经, 千字文, 百家姓, 弟子规, 朱子家训, 增广贤文;
  - 常用典故: each allusion's source passage, taken from the package and checked there,
    with our one-paragraph explanation;
  - 中华文库 / 名著导读: the introductions to the books the package quotes, each with one
    short passage taken from the package (the other introductions are plain files);
  - 诗词常识 / 中国经典诗词名句 and 经典名句一览: famous lines by theme, each found in the
    package's complete collections, which also give its author and title.

Every document written here ends with a line naming its source, and is listed in
content/library_classics.list. Re-running the script reproduces the files byte for byte.

  tools/import/library_classics.py [SIMPLIFIED_DIR]   (default: build/import/simplified)
"""
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import VARIANTS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "import", "simplified"))
CONTENT = os.path.join(ROOT, "content")
PACKAGE = "chinese-poetry 2.0.1（MIT 许可）"


def load(rel):
    with open(os.path.join(SRC, "dist", rel), encoding="utf-8") as f:
        return json.load(f)


def source_line(book):
    return f"原文据 {PACKAGE}所收《{book}》。"


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from variants import IN_CONTEXT  # noqa: E402

# Slips of the package's typing in the texts taken here, by the words they stand in: 论语·子路
# reads 硁硁然 (踁 is another character), then the words whose form depends on their meaning
# (采蘋, the water plant, while 食野之苹 stays).
CORRECTIONS = [("踁踁然", "硁硁然")] + IN_CONTEXT

written = []


def write(rel, text):
    for old, new in CORRECTIONS:
        text = text.replace(old, new)
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    written.append(rel)


def document(title, blocks, book):
    body = "\n\n".join(b.strip("\n") for b in blocks if b.strip())
    return f"{title}\n\n{body}\n\n{source_line(book)}\n"


lunyu = load("lunyu/lunyu.json")
daxue = load("sishuwujing/daxue.json")
zhongyong = load("sishuwujing/zhongyong.json")
mengzi = load("sishuwujing/mengzi.json")
shijing = load("shijing/shijing.json")
chuci = load("chuci/chuci.json")
guwen = load("mengxue/guwenguanzhi.json")

# ----- 经学宝库 ---------------------------------------------------------------------------
CLASSICS = "data/中华文库/经学宝库/"
write(CLASSICS + "大学.txt", document("大学", daxue["paragraphs"], "大学"))
write(CLASSICS + "中庸.txt", document("中庸", zhongyong["paragraphs"], "中庸"))
write(CLASSICS + "论语.txt",
      document("论语", [c["chapter"] + "\n\n" + "\n".join(c["paragraphs"]) for c in lunyu], "论语"))
write(CLASSICS + "孟子.txt",
      document("孟子", [c["chapter"] + "\n\n" + "\n".join(c["paragraphs"]) for c in mengzi], "孟子"))


def poem_place(p):
    place = p["section"] if p["chapter"] == "国风" else p["chapter"]
    return place


blocks = []
for p in shijing:
    blocks.append(f"{poem_place(p)}·{p['title']}\n" + "\n".join(p["content"]))
write(CLASSICS + "诗经.txt", document("诗经", blocks, "诗经"))

# ----- 对联常识: 声律启蒙 ------------------------------------------------------------------
slqm = load("mengxue/shenglvqimeng.json")
blocks = [f"{slqm['author']} 撰"]
for volume in slqm["content"]:
    for part in volume["content"]:
        blocks.append(f"{volume['title']} {part['chapter']}\n" + "\n".join(part["paragraphs"]))
write("data/对联常识/16.txt", document("声律启蒙", blocks, "声律启蒙"))

# ----- 常用信息: 蒙学读物 -------------------------------------------------------------------
def flat(d):
    if "paragraphs" in d:
        return ["\n".join(d["paragraphs"])]
    out = []
    for c in d["content"]:
        out.append(c["chapter"] + "\n" + "\n".join(c["paragraphs"]))
    return out


MENGXUE = {  # document number in 常用信息 -> package file
    1: "mengxue/sanzijing-new.json",
    2: "mengxue/qianziwen.json",
    3: "mengxue/baijiaxing.json",
    4: "mengxue/dizigui.json",
    5: "mengxue/zhuzijiaxun.json",
    6: "mengxue/zengguangxianwen.json",
}
for number, rel in MENGXUE.items():
    d = load(rel)
    blocks = [f"{d['author']} 撰"] if d.get("author") and d["author"] != "佚名" else []
    if d["title"] == "千字文":
        lines = d["paragraphs"]
        blocks.append("\n".join("，".join(lines[i:i + 2]) + "。" for i in range(0, len(lines), 2)))
    else:
        blocks += flat(d)
    write(f"data/常用信息/{number:02d}.txt", document(d["title"], blocks, d["title"]))

# Books of sayings, each as its author and its paragraphs (朱子家训 joined into one: the package
# breaks its sentences across lines).
zhuzi = load("mengxue/zhuzijiaxun.json")
zengguang = load("mengxue/zengguangxianwen.json")
SAYINGS = {
    "朱子家训": (zhuzi["author"], ["".join(zhuzi["paragraphs"])]),
    "增广贤文": ("", [p for c in zengguang["content"] for p in c["paragraphs"]]),
    "幽梦影": ("张潮", [e["content"] for e in load("youmengying/youmengying.json")]),
}

# ----- 常用典故 -------------------------------------------------------------------------------
SENTENCE = re.compile(r"[^。！？]*[。！？][”」』’]*")


def sentences(paragraph):
    found = SENTENCE.findall(paragraph)
    rest = paragraph[sum(len(s) for s in found):]
    return found + ([rest] if rest else [])


def passage(paragraph, quote, before):
    """The sentences of `paragraph` that hold `quote`, with `before` sentences ahead."""
    parts = sentences(paragraph)
    first_words, _, last_words = quote.partition("…")
    start = paragraph.index(first_words)
    end = paragraph.index(last_words, start) + len(last_words) if last_words else start + len(quote)
    pos, first, last = 0, None, None
    for i, s in enumerate(parts):
        if first is None and pos + len(s) > start:
            first = i
        if pos < end:
            last = i
        pos += len(s)
    first = max(0, first - before)
    # A passage that starts or ends inside a speech takes the sentences up to its opening and
    # closing marks: a quotation mark is never left without its pair.
    while first > 0 and unbalanced("".join(parts[first:last + 1])) < 0:
        first -= 1
    while last + 1 < len(parts) and unbalanced("".join(parts[first:last + 1])) > 0:
        last += 1
    return "".join(parts[first:last + 1]).strip()


QUOTES = [("“", "”"), ("‘", "’"), ("「", "」"), ("『", "』")]


def unbalanced(text):
    """Below zero where a closing quotation mark comes before its opening one, above zero where an
    opening mark is not closed, zero where every mark has its pair."""
    for opening, closing in QUOTES:
        depth = 0
        for c in text:
            depth += (c == opening) - (c == closing)
            if depth < 0:
                return -1
        if depth > 0:
            return 1
    return 0


def lookup(book, where, quote):
    """(place, book name, paragraph) of the first paragraph in `where` holding `quote`."""
    if book == "论语":
        for c in lunyu:
            if c["chapter"] == where + "篇":
                for p in c["paragraphs"]:
                    if quote.partition("…")[0] in p:
                        return f"《论语·{where}》", "论语", p
    elif book == "孟子":
        for c in mengzi:
            if c["chapter"] == where:
                for p in c["paragraphs"]:
                    if quote.partition("…")[0] in p:
                        return f"《孟子·{where}》", "孟子", p
    elif book == "诗经":
        for c in shijing:
            if c["title"] == where:
                for p in c["content"]:
                    if quote.partition("…")[0] in p:
                        return f"《诗经·{poem_place(c)}·{where}》", "诗经", p
    elif book == "楚辞":
        for c in chuci:
            if c["title"] == where:
                text = "".join(c["content"])
                if quote.partition("…")[0] in text:
                    return f"《楚辞·{where}》", "楚辞", text
    elif book == "大学":
        for p in daxue["paragraphs"]:
            if quote.partition("…")[0] in p:
                return "《礼记·大学》", "大学", p
    elif book == "中庸":
        for p in zhongyong["paragraphs"]:
            if quote.partition("…")[0] in p:
                return "《礼记·中庸》", "中庸", p
    elif book == "古文观止":
        for volume in guwen["content"]:
            for c in volume["content"]:
                if c["chapter"] == where:
                    for p in c["paragraphs"]:
                        if quote.partition("…")[0] in p:
                            src = c.get("source", "").strip()
                            author = c.get("author", "").split("：")[-1].split("·")[-1].strip()
                            place = f"{src}（{where}）" if src.startswith("《") else f"{author}《{where}》"
                            return place, "古文观止", p
    elif book in SAYINGS:
        author, paragraphs = SAYINGS[book]
        for p in paragraphs:
            if quote.partition("…")[0] in p:
                return (f"{author}《{book}》" if author else f"《{book}》"), book, p
    raise SystemExit(f"not found in the package: {book} {where} {quote}")


# title, book, place in the book, words the passage holds ("A…B": from A to B), sentences
# before them, explanation
ALLUSIONS = [
    ("温故知新", "论语", "为政", "温故而知新", 0, "温习学过的知识，能从中得到新的理解和体会。后也指回顾过去，可以更好地认识现在。"),
    ("学而不思", "论语", "为政", "学而不思则罔", 0, "只读书而不思考，就会迷惘无所得；只空想而不读书，就会疑惑不安。指学习与思考必须结合。"),
    ("一言以蔽之", "论语", "为政", "一言以蔽之", 0, "用一句话来概括。孔子以“思无邪”一句概括《诗经》三百篇。"),
    ("从心所欲", "论语", "为政", "从心所欲", 0, "孔子自述一生的进境：十五志于学，三十而立，四十不惑，五十知天命，六十耳顺，七十从心所欲而不逾矩。后世以“而立”“不惑”“知天命”“耳顺”“从心”代称相应的年龄。"),
    ("见义勇为", "论语", "为政", "见义不为", 0, "看到合乎正义的事而不去做，就是没有勇气。后以“见义勇为”称遇到正义的事奋勇去做。"),
    ("尽善尽美", "论语", "八佾", "尽善", 0, "孔子评论乐曲：《韶》美到了极点，也好到了极点；《武》美到了极点，却还没有好到极点。后以“尽善尽美”指完美无缺。"),
    ("一以贯之", "论语", "里仁", "吾道一以贯之", 1, "用一个根本的道理贯穿始终。曾子解释孔子之道为“忠恕”。"),
    ("见贤思齐", "论语", "里仁", "见贤思齐", 0, "看见贤人就想着向他看齐，看见不贤的人就反省自己有没有同样的毛病。"),
    ("朽木不可雕", "论语", "公冶长", "朽木不可雕也", 0, "腐烂的木头不能雕刻。孔子以此责备白天睡觉的宰予，后比喻人不堪造就。"),
    ("不耻下问", "论语", "公冶长", "不耻下问", 0, "不以向地位、学问不如自己的人请教为羞耻。孔子以此解释孔文子得谥为“文”的缘由。"),
    ("三思而行", "论语", "公冶长", "三思而后行", 0, "季文子每件事都要反复考虑多次才去做，孔子听说后认为考虑两次也就可以了。后以“三思而行”劝人行事谨慎。"),
    ("听其言观其行", "论语", "公冶长", "听其言而观其行", 0, "不但要听一个人怎么说，还要看他怎么做。"),
    ("文质彬彬", "论语", "雍也", "文质彬彬", 1, "文采与质朴配合得当，然后才是君子。后多形容人举止文雅、态度从容。"),
    ("仁者乐山", "论语", "雍也", "知者乐水…仁者寿", 0, "聪明的人喜爱水，仁德的人喜爱山。后以“乐山乐水”称对山水的喜爱。"),
    ("诲人不倦", "论语", "述而", "学而不厌，诲人不倦", 0, "学习从不满足，教导别人从不厌倦。"),
    ("举一反三", "论语", "述而", "举一隅", 0, "孔子教学，举出一个方面而学生不能由此推知另外三个方面，就不再重复教他。后以“举一反三”指善于类推，由此知彼。"),
    ("三月不知肉味", "论语", "述而", "三月不知肉味", 0, "孔子在齐国听到《韶》乐，很长时间尝不出肉的味道。形容专心欣赏或学习而入了迷。"),
    ("发愤忘食", "论语", "述而", "发愤忘食", 0, "孔子自述为人：发愤用功忘了吃饭，快乐得忘了忧愁，不知道衰老就要到来。"),
    ("三人行必有我师", "论语", "述而", "三人行…而改之", 0, "几个人同行，其中必定有可以做我老师的人：选择他的长处来学习，看到他的短处就对照改正自己。"),
    ("任重道远", "论语", "泰伯", "任重而道远…不亦远乎", 0, "担子沉重，路途遥远。曾子以此说明士人必须志向远大、意志坚强。"),
    ("逝者如斯", "论语", "子罕", "逝者如斯夫…不舍昼夜", 0, "孔子在河边感叹：消逝的时光就像这河水一样，日夜不停地流去。"),
    ("后生可畏", "论语", "子罕", "后生可畏", 0, "年轻人是可敬畏的，怎么知道他们将来不如现在的人呢。"),
    ("岁寒松柏", "论语", "子罕", "岁寒", 0, "到了一年中最寒冷的时节，才知道松柏是最后凋零的。比喻在艰难困苦中才能看出人的坚贞。"),
    ("过犹不及", "论语", "先进", "过犹不及", 0, "子贡问子张与子夏谁更好，孔子说一个做得过头，一个做得不够，过头和不够同样不好。"),
    ("己所不欲勿施于人", "论语", "颜渊", "己所不欲", 0, "自己不愿意承受的，不要强加给别人。"),
    ("四海之内皆兄弟", "论语", "颜渊", "四海之内", 0, "子夏安慰司马牛说：君子待人恭敬有礼，那么天下的人都是自己的兄弟。"),
    ("名正言顺", "论语", "子路", "名不正，则言不顺", 0, "名分不正，说话就不顺当；说话不顺当，事情就办不成。后以“名正言顺”指名义正当，道理也说得通。"),
    ("其身正不令而行", "论语", "子路", "其身正", 0, "在上位的人自身端正，不发命令事情也能推行；自身不正，即使发了命令也没有人听从。"),
    ("欲速则不达", "论语", "子路", "欲速则不达", 1, "一味求快，反而达不到目的；贪图小利，就办不成大事。"),
    ("言必信行必果", "论语", "子路", "言必信，行必果", 0, "说话一定守信用，做事一定有结果。孔子认为这是第三等的士。"),
    ("以德报怨", "论语", "宪问", "以德报怨…以德报德", 0, "有人问用恩德回报怨恨怎么样，孔子说：那又拿什么回报恩德呢？应当用正直回报怨恨，用恩德回报恩德。"),
    ("知其不可而为之", "论语", "宪问", "知其不可而为之", 0, "晨门称孔子是明知做不到却还要去做的人。后用来形容意志坚定，也指明知不行而硬要去做。"),
    ("杀身成仁", "论语", "卫灵公", "杀身以成仁", 0, "志士仁人不会为了求生而损害仁，只会牺牲自己来成全仁。后指为正义而献出生命。"),
    ("当仁不让", "论语", "卫灵公", "当仁", 0, "面对合乎仁的事，即使对老师也不谦让。后泛指遇到应该做的事，主动去做，不推让。"),
    ("有教无类", "论语", "卫灵公", "有教无类", 0, "教育人不分贵贱贤愚，一视同仁。"),
    ("道不同不相为谋", "论语", "卫灵公", "道不同", 0, "主张不同的人，不在一起谋划共事。"),
    ("既来之则安之", "论语", "季氏", "既来之，则安之", 0, "原意是既然把远方的人招来了，就要使他们安定下来。后多指既然来了，就安下心来。"),
    ("割鸡焉用牛刀", "论语", "阳货", "割鸡焉用牛刀", 0, "孔子到武城听到弦歌之声，笑着说杀鸡哪里用得着宰牛的刀。后比喻做小事不必用大力气。"),
    ("五十步笑百步", "孟子", "梁惠王上", "填然鼓之…则何如", 0, "打仗时后退了五十步的人嘲笑后退了一百步的人。比喻自己与别人有同样的缺点错误，只是程度轻些，却去讥笑别人。"),
    ("缘木求鱼", "孟子", "梁惠王上", "缘木而求鱼", 0, "爬到树上去找鱼。比喻方向或方法不对，不可能达到目的。"),
    ("明察秋毫", "孟子", "梁惠王上", "明足以察秋毫", 0, "目力足以看清秋天鸟兽新长的细毛。后形容人能洞察细微。"),
    ("老吾老以及人之老", "孟子", "梁惠王上", "老吾老", 0, "尊敬自家的长辈，推广到尊敬别人的长辈；爱护自家的孩子，推广到爱护别人的孩子。"),
    ("始作俑者", "孟子", "梁惠王上", "始作俑者", 0, "孔子痛斥最初制作俑来殉葬的人。后比喻首开恶例的人。"),
    ("出尔反尔", "孟子", "梁惠王下", "出乎尔者", 1, "曾子说：你怎样对待别人，别人就会怎样回报你。后多指言行前后矛盾，反复无常。"),
    ("与民同乐", "孟子", "梁惠王下", "与民同乐", 0, "君主与百姓一同享受快乐。"),
    ("揠苗助长", "孟子", "公孙丑上", "宋人有闵其苗…揠苗者也", 0, "宋国有人嫌禾苗长得慢，把禾苗一棵棵往上拔，结果禾苗都枯死了。比喻违反事物的规律，急于求成，反而坏事。"),
    ("事半功倍", "孟子", "公孙丑上", "事半古之人", 0, "只用古人一半的力气，就能收到加倍的功效。"),
    ("浩然之气", "孟子", "公孙丑上", "浩然之气", 0, "孟子说自己善于培养浩然之气，这种气极其盛大刚强，要用正义去培养它。后指正大刚直的精神。"),
    ("得道多助", "孟子", "公孙丑下", "得道者多助", 0, "合乎正义的人得到的帮助多，违背正义的人得到的帮助少。"),
    ("舍我其谁", "孟子", "公孙丑下", "舍我其谁", 0, "如果要平治天下，当今之世，除了我还有谁呢？形容敢于担当。"),
    ("一傅众咻", "孟子", "滕文公下", "一齐人傅之", 0, "一个齐国人教楚国大夫的儿子说齐国话，许多楚国人在旁边用楚语喧扰，即使天天鞭打他，也学不会。比喻学习环境不好，难有成效。"),
    ("自暴自弃", "孟子", "离娄上", "自暴者", 0, "自己糟蹋自己，自己抛弃自己。指自甘落后，不求上进。"),
    ("一暴十寒", "孟子", "告子上", "一日暴之", 0, "即使是最容易生长的植物，晒它一天，冻它十天，也不能生长。比喻学习或工作一时勤奋，一时懈怠，没有恒心。"),
    ("专心致志", "孟子", "告子上", "今夫弈之为数…非然也", 0, "弈秋教两个人下棋，一人专心致志，一人心想天鹅将要飞来，要拿弓箭去射，学得就不如前一个人。"),
    ("舍生取义", "孟子", "告子上", "舍生而取义", 0, "生命和义不能同时得到时，舍弃生命而选取义。"),
    ("独善其身", "孟子", "尽心上", "独善其身", 0, "不得志时就修养好自己，得志时就使天下都得到好处。"),
    ("他山之石", "诗经", "鹤鸣", "他山之石，可以攻玉", 0, "别的山上的石头，可以用来琢磨玉器。比喻别人的长处或意见可以帮助自己改正缺点。"),
    ("投桃报李", "诗经", "抑", "投我以桃", 0, "他送给我桃子，我以李子回赠。比喻友好往来，相互赠答。"),
    ("一日三秋", "诗经", "采葛", "如三秋兮", 0, "一天不见，就像隔了三个秋天。形容思念殷切。"),
    ("高山仰止", "诗经", "车舝", "高山仰止", 0, "高山令人仰望，大路让人遵循。司马迁在《孔子世家赞》中引这两句称颂孔子，后比喻崇高的品德令人敬仰。"),
    ("如切如磋", "诗经", "淇奥", "如切如磋", 0, "像加工骨角那样切磋，像加工玉石那样琢磨。比喻在学问上互相研讨，在品德上互相砥砺。"),
    ("战战兢兢", "诗经", "小旻", "战战兢兢", 0, "恐惧谨慎的样子，就像走近深渊，就像踩在薄冰上。"),
    ("靡不有初", "诗经", "荡", "靡不有初", 0, "事情没有不曾有个开头的，却很少能坚持到底。"),
    ("众醉独醒", "楚辞", "渔父", "众人皆醉", 0, "屈原对渔父说：整个世界都浑浊，只有我清白；众人都醉了，只有我清醒。比喻在污浊的世道中保持清醒，不随波逐流。"),
    ("上下求索", "楚辞", "离骚", "上下而求索", 0, "道路又远又长，我要上上下下去追寻探索。"),
    ("一鼓作气", "古文观止", "曹刿论战", "一鼓作气", 1, "作战靠的是勇气：第一次击鼓士气振作，第二次就衰减，第三次就竭尽了。后比喻趁劲头大时一下子把事情做完。"),
    ("唇亡齿寒", "古文观止", "宫之奇谏假道", "唇亡齿寒", 0, "嘴唇没有了，牙齿就会感到寒冷。宫之奇以此劝虞公不要借路给晋国攻打虢国。比喻关系密切，利害相关。"),
]
assert len(ALLUSIONS) == 67, len(ALLUSIONS)
assert len({a[0] for a in ALLUSIONS}) == 67

for number, (title, book, where, quote, before, meaning) in enumerate(ALLUSIONS, start=1):
    place, book_name, paragraph = lookup(book, where, quote)
    text = passage(paragraph, quote, before)
    write(f"data/常用典故/{number:02d}.txt",
          f"{title}\n\n出处：{place}\n{text}\n\n释义：{meaning}\n\n{source_line(book_name)}\n")

# ----- 名著导读 -------------------------------------------------------------------------------
# number, title, our introduction, then the passage as for the allusions: book, place in the
# book, words the passage holds, sentences before them.
GUIDES = [
    ("005", "《孟子》",
     "《孟子》是战国中期孟轲（约前372—前289）与其弟子万章、公孙丑等人所作，记录孟子的言行和论辩，共七篇：梁惠王、公孙丑、滕文公、离娄、万章、告子、尽心，各分上下。\n\n"
     "孟子继承并发展了孔子的学说，主张性善，提倡仁政、王道，提出“民为贵，社稷次之，君为轻”。其文长于论辩，气势充沛，善用譬喻。东汉赵岐为之作注；南宋朱熹把它列入“四书”，作《孟子集注》，后世尊孟子为“亚圣”。\n\n"
     "全文见本库“经学宝库”中的“孟子”。",
     "孟子", "尽心下", "孟子曰：「民为贵…变置社稷。」", 0),
    ("027", "《春秋》三传",
     "“三传”指解释《春秋》的三部书：《左传》《公羊传》《穀梁传》。\n\n"
     "《左传》，又称《春秋左氏传》，相传为春秋末鲁国左丘明所作，今人多认为成书于战国时期。它以史实解说《春秋》，记事详备，叙述战争和辞令尤为出色，是先秦最重要的编年体史书，也是古文的典范。西晋杜预作《春秋经传集解》。\n\n"
     "《公羊传》，旧题战国齐人公羊高所传，汉景帝时由其玄孙公羊寿与胡毋生写定；《穀梁传》，旧题战国鲁人穀梁赤所传，西汉时写定。两书都以问答形式逐句解释经文，阐发“微言大义”，属今文经学，《左传》则属古文经学。三传都列入“十三经”。\n\n"
     "下面选读的是《左传》隐公元年“郑伯克段于鄢”中郑庄公的话。",
     "古文观止", "郑伯克段于鄢", "公曰：“多行不义，必自毙，子姑待之。”", 0),
    ("028", "《国语》",
     "《国语》是我国第一部国别体史书，共二十一卷，分记周、鲁、齐、晋、郑、楚、吴、越八国之事，上起西周穆王，下至春秋末年（个别记事及于战国初），以记言为主。\n\n"
     "旧说《国语》的作者是左丘明，与《左传》相表里，故称“春秋外传”；今人多认为是战国时人据各国史料编成。三国吴韦昭的《国语解》是现存最早的注本。\n\n"
     "下面选读的是“召公谏厉王止谤”中召公的话。",
     "古文观止", "召公谏厉王止谤", "防民之口…民亦如之", 0),
    ("029", "《战国策》",
     "《战国策》是记录战国时期谋臣策士游说之辞和权谋策略的史书，原有《国策》《短长》《事语》等名，西汉末年刘向整理校订，定名《战国策》，共三十三篇，按东周、西周、秦、齐、楚、赵、魏、韩、燕、宋、卫、中山十二国编排。\n\n"
     "书中人物形象鲜明，辞令铺张扬厉，善用寓言譬喻，对后世散文影响很大。北宋曾巩曾加校补；1973年长沙马王堆汉墓出土的帛书《战国纵横家书》，有不少内容与此书相同或相近。\n\n"
     "下面选读的是“触龙说赵太后”的开头。",
     "古文观止", "触龙说赵太后", "赵太后新用事…兵乃出。”", 0),
    ("031", "《礼记》",
     "《礼记》是战国至秦汉间儒家学者解释和论述礼制、礼义的文章汇编。西汉戴德编有《大戴礼记》八十五篇（今存三十九篇），其侄戴圣编有《小戴礼记》四十九篇，通常所说的《礼记》即指后者。\n\n"
     "书中有《曲礼》《檀弓》《王制》《月令》《礼运》《学记》《乐记》《大学》《中庸》等篇，内容涉及典章制度、礼仪规范、教育、音乐和修身治国之道。东汉郑玄作注，唐孔颖达作《礼记正义》。《礼记》与《周礼》《仪礼》合称“三礼”，为“五经”“十三经”之一；南宋朱熹把其中的《大学》《中庸》抽出，与《论语》《孟子》合为“四书”。\n\n"
     "下面选读的是《大学》的开头。《大学》《中庸》全文见本库“经学宝库”。",
     "大学", "", "大学之道，在明明德，在亲民，在止于至善。", 0),
    ("032", "《史记》",
     "《史记》是西汉司马迁所著的纪传体通史，原名《太史公书》。司马迁继承其父司马谈的遗志，任太史令后开始撰写，因李陵事件受宫刑后仍发愤完成。\n\n"
     "全书一百三十篇，包括本纪十二、表十、书八、世家三十、列传七十，上起传说中的黄帝，下至汉武帝太初年间，记述约三千年的历史。它开创了纪传体史书的体例，为历代“正史”所沿用，是“二十四史”之首；其文笔生动，人物传记尤为后世所称道，在史学和文学上都有崇高的地位。南朝宋裴骃《集解》、唐司马贞《索隐》、张守节《正义》合称“三家注”。\n\n"
     "下面选读的是《孔子世家》篇末的赞语。",
     "古文观止", "孔子世家赞", "太史公曰…然心乡往之。", 0),
    ("035", "《后汉书》、《续汉书》",
     "《后汉书》是南朝宋范晔（398—445）所著的东汉史，记东汉光武帝至汉献帝约二百年的历史。范晔完成了本纪十卷、列传八十卷，志尚未写成便因事被杀。书中首创《党锢》《宦者》《文苑》《独行》《方术》《逸民》《列女》等类传。唐章怀太子李贤为纪传作注。\n\n"
     "《续汉书》是西晋司马彪所著的东汉史，原书大部分散佚，只有八志三十卷流传。南朝梁刘昭为八志作注；北宋时把这八志与范晔的纪传合刻，成为今本一百二十卷的《后汉书》。\n\n"
     "下面选读的是马援《诫兄子严敦书》的一节，此信载于《后汉书·马援传》。",
     "古文观止", "诫兄子严敦书", "效伯高不得…反类狗’者也。", 0),
    ("037", "《三国志》",
     "《三国志》是西晋陈寿（233—297）所著的纪传体史书，记东汉末年至西晋统一的历史，包括《魏书》三十卷、《蜀书》十五卷、《吴书》二十卷，共六十五卷。全书只有纪、传，没有表、志，以曹魏为正统，叙事简洁。\n\n"
     "南朝宋裴松之为之作注，广引二百余种史料补充史实、考辨异同，注文的价值与正文相当。《三国志》与《史记》《汉书》《后汉书》合称“前四史”。\n\n"
     "下面选读的是诸葛亮《出师表》的一节，此表载于《三国志·蜀书·诸葛亮传》。",
     "古文观止", "前出师表", "臣本布衣…不求闻达于诸侯。", 0),
    ("052", "《旧五代史》、《新五代史》",
     "《旧五代史》是北宋初年薛居正等奉诏编修的，开宝七年（974年）成书，一百五十卷，记后梁、后唐、后晋、后汉、后周五代的历史，原名《五代史》。此书后来散佚，今本是清代编修《四库全书》时从《永乐大典》等书中辑出的。\n\n"
     "《新五代史》是北宋欧阳修私人撰写的，原名《五代史记》，七十四卷。其书文笔简洁，褒贬严明，多以“呜呼”发端的论赞寄托感慨。两书并列于“二十四史”。\n\n"
     "下面选读的是《新五代史·伶官传》序的一节。",
     "古文观止", "五代史伶官传序", "忧劳可以兴国", 0),
    ("004", "《论语》",
     "《论语》是记录孔子及其弟子言行的书，由孔子的弟子和再传弟子编纂而成，共二十篇，是儒家的重要经典。南宋朱熹把它和《大学》《中庸》《孟子》合称“四书”，并作《四书章句集注》。\n\n"
     "二十篇的篇名取自各篇开头的字句：学而、为政、八佾、里仁、公冶长、雍也、述而、泰伯、子罕、乡党、先进、颜渊、子路、宪问、卫灵公、季氏、阳货、微子、子张、尧曰。\n\n"
     "下面选读的是《学而》篇的第一章，全文见本库“经学宝库”中的“论语”。",
     "论语", "学而", "子曰：“学而时习之…不亦君子乎？”", 0),
    ("033", "《汉书》",
     "《汉书》是东汉班固（32—92）所著的纪传体断代史。班固的父亲班彪曾作《史记后传》数十篇，班固在此基础上撰写，历时二十余年；班固去世时八表和《天文志》尚未完成，由他的妹妹班昭和马续续成。\n\n"
     "全书一百篇（后人分为一百二十卷），包括本纪十二、表八、志十、列传七十，记述西汉高祖元年（前206年）至王莽地皇四年（23年）共二百三十年的历史。它改《史记》的“书”为“志”，新设《刑法志》《五行志》《地理志》《艺文志》等，其中《艺文志》是现存最早的图书目录。\n\n"
     "《汉书》开创了纪传体断代史的体例，为后代正史所沿用，与《史记》并称“史汉”。唐代颜师古的注最为通行，清代王先谦有《汉书补注》。\n\n"
     "下面选读的是高帝求贤诏的一节，此诏载于《汉书·高帝纪》。",
     "古文观止", "高帝求贤诏", "贤人已与我共平之矣，而不与吾共安利之，可乎？", 0),
    ("038", "《晋书》",
     "《晋书》是唐代房玄龄等人奉唐太宗之命编修的，贞观二十二年（648年）成书，一百三十卷，包括帝纪十卷、志二十卷、列传七十卷、载记三十卷，记述西晋和东晋的历史，并以“载记”的形式记述十六国的史事。\n\n"
     "此书以南朝齐臧荣绪的《晋书》为主要依据，参考了其他各家晋史。唐太宗亲自为宣帝纪、武帝纪和陆机、王羲之传写了史论，所以旧本题作“御撰”。书中采录了不少小说笔记中的轶闻，历来有人批评其不够严谨，但文字生动。\n\n"
     "《晋书》是唐初官修史书的代表，为“二十四史”之一。\n\n"
     "下面选读的是李密《陈情表》的一节，此表也载于《晋书·孝友传》的李密传。",
     "古文观止", "陈情表", "臣无祖母…无以终余年。", 0),
    ("049", "《贞观政要》",
     "《贞观政要》是唐代史学家吴兢（670—749）编撰的政论性史书，十卷，四十篇，分类记述唐太宗在贞观年间与魏征、房玄龄、杜如晦、王珪等大臣关于治国理政的问答，以及大臣的谏议、奏疏和朝廷的政策措施。\n\n"
     "书中讨论了君道、任贤、纳谏、仁义、忠义、孝友、公平、务农、刑法、征伐等方面的问题，集中反映了“贞观之治”的政治经验，如以民为本、居安思危、兼听纳谏、任用贤能等。\n\n"
     "此书为后世帝王所重视，被视为治国的借鉴，唐以后历代都有注本，也流传到日本、朝鲜。\n\n"
     "下面选读的是魏征《谏太宗十思疏》的开头，此疏载于本书《君道》篇。",
     "古文观止", "谏太宗十思疏", "臣闻：求木之长者…必积其德义。", 0),
]
for number, title, intro, book, where, quote, before in GUIDES:
    place, book_name, paragraph = lookup(book, where, quote)
    text = passage(paragraph, quote, before)
    write(f"{CLASSICS.replace('经学宝库', '名著导读')}{number}.txt",
          f"{title}\n\n{intro}\n\n选读：{place}\n{text}\n\n{source_line(book_name)}\n")

# ----- 名句 ---------------------------------------------------------------------------------
# Each line is looked up in the complete collections (唐诗 and 宋诗 of quantangshi, 宋词 of
# songci, the poems of 曹操); the author given must be the one the package names, and where a
# poem stands twice the title given picks it.
def collection(pattern, label, title_key, author=""):
    out = []
    for f in sorted(glob.glob(os.path.join(SRC, "dist", pattern))):
        with open(f, encoding="utf-8") as fh:
            for p in json.load(fh):
                out.append((label, p.get("author", author), p.get(title_key) or p.get("title", ""), "".join(p.get("paragraphs", []))))
    return out


POEMS = (collection("quantangshi/poet.tang.*.json", "唐诗", "title")
         + collection("quantangshi/poet.song.*.json", "宋诗", "title")
         + collection("songci/ci.song.*.json", "宋词", "rhythmic")
         + collection("caocaoshiji/caocao.json", "曹操诗集", "title", "曹操"))
COLLECTION_ORDER = ["唐诗", "宋诗", "宋词", "曹操诗集"]


# Titles the package gives wrong, as the reading library mends them (a word lost).
TITLES = {("王勃", "杜少府之任蜀州"): "送杜少府之任蜀州", ("骆宾王", "在岳咏蝉"): "在狱咏蝉"}


def famous(quote, author, title=None):
    found = [p for p in POEMS if p[1] == author and quote in p[3] and (title is None or p[2] == title)]
    if not found:
        raise SystemExit(f"not found in the package: {author} {quote}")
    label, _, name, _ = found[0]
    name = TITLES.get((author, name), name)
    quote = "".join(VARIANTS.get(c, c) for c in quote)  # the package's 隣 is the standard 邻
    # The package joins a tune's two names with a katakana middle dot, which code page 936 lacks.
    return label, f"{quote}\n——{author}《{name.replace('・', '·')}》"


def lines_document(title, entries, notes=None):
    used, blocks = set(), []
    for i, entry in enumerate(entries):
        label, block = famous(*entry)
        used.add(label)
        if notes and notes[i]:
            block += "\n" + notes[i]
        blocks.append(block)
    names = "、".join(c for c in COLLECTION_ORDER if c in used)
    body = "\n\n".join(blocks)
    return f"{title}\n\n{body}\n\n诗句据 {PACKAGE}所收{names}。\n"


THEMES = [
    ("天地山水", [("白日依山尽，黄河入海流", "王之涣"), ("会当凌绝顶，一览众山小", "杜甫"),
              ("大漠孤烟直，长河落日圆", "王维"), ("飞流直下三千尺，疑是银河落九天", "李白"),
              ("江山如画，一时多少豪杰", "苏轼")]),
    ("日月风雨", [("海上生明月，天涯共此时", "张九龄"), ("好雨知时节，当春乃发生", "杜甫"),
              ("随风潜入夜，润物细无声", "杜甫"), ("野火烧不尽，春风吹又生", "白居易"),
              ("山雨欲来风满楼", "许浑"), ("东边日出西边雨，道是无晴却有晴", "刘禹锡")]),
    ("花草虫鸟", [("两个黄鹂鸣翠柳，一行白鹭上青天", "杜甫"), ("小荷才露尖尖角，早有蜻蜓立上头", "杨万里"),
              ("接天莲叶无穷碧，映日荷花别样红", "杨万里"), ("疏影横斜水清浅，暗香浮动月黄昏", "林逋", "山园小梅二首  其一"),
              ("人间四月芳菲尽，山寺桃花始盛开", "白居易"), ("春色满园关不住，一枝红杏出墙来", "叶绍翁"),
              ("停车坐爱枫林晚，霜叶红于二月花", "杜牧"), ("穿花蛱蝶深深见，点水蜻蜓款款飞", "杜甫")]),
    ("时令节日", [("独在异乡为异客，每逢佳节倍思亲", "王维"), ("东风夜放花千树", "辛弃疾"),
              ("蓦然回首，那人却在，灯火阑珊处", "辛弃疾"), ("春宵一刻值千金", "苏轼")]),
    ("述志抒怀", [("长风破浪会有时，直挂云帆济沧海", "李白", "行路难三首 一"), ("天生我材必有用，千金散尽还复来", "李白", "将进酒"),
              ("老骥伏枥，志在千里", "曹操"), ("人生自古谁无死，留取丹心照汗青", "文天祥")]),
    ("友谊爱情", [("海内存知己，天涯若比隣", "王勃"), ("桃花潭水深千尺，不及汪伦送我情", "李白"),
              ("劝君更尽一杯酒，西出阳关无故人", "王维", "渭城曲"), ("莫愁前路无知己，天下谁人不识君", "高适"),
              ("在天愿作比翼鸟，在地愿为连理枝", "白居易"), ("曾经沧海难为水，除却巫山不是云", "元稹"),
              ("身无彩凤双飞翼，心有灵犀一点通", "李商隐"), ("春蚕到死丝方尽，蜡炬成灰泪始干", "李商隐"),
              ("十年生死两茫茫", "苏轼")]),
    ("乡思离情", [("露从今夜白，月是故乡明", "杜甫"), ("洛阳亲友如相问，一片冰心在玉壶", "王昌龄"),
              ("君问归期未有期，巴山夜雨涨秋池", "李商隐"), ("马上相逢无纸笔，凭君传语报平安", "岑参"),
              ("烽火连三月，家书抵万金", "杜甫")]),
    ("学问成才", [("读书破万卷，下笔如有神", "杜甫"), ("古人学问无遗力，少壮工夫老始成", "陆游"),
              ("纸上得来终觉浅，绝知此事要躬行", "陆游"), ("问渠那得清如许，为有源头活水来", "朱熹"),
              ("欲穷千里目，更上一层楼", "王之涣")]),
    ("事理哲理", [("不识庐山真面目，只缘身在此山中", "苏轼"), ("山重水复疑无路，柳暗花明又一村", "陆游"),
              ("旧时王谢堂前燕，飞入寻常百姓家", "刘禹锡"), ("人有悲欢离合，月有阴晴圆缺，此事古难全", "苏轼"),
              ("春江水暖鸭先知", "苏轼"), ("夕阳无限好，只是近黄昏", "李商隐")]),
    ("爱国忧民", [("国破山河在，城春草木深", "杜甫"), ("朱门酒肉臭，路有冻死骨", "杜甫"),
              ("安得广厦千万间，大庇天下寒士俱欢颜", "杜甫"), ("但使龙城飞将在，不教胡马度阴山", "王昌龄", "出塞二首 一"),
              ("黄沙百战穿金甲，不破楼兰终不还", "王昌龄", "从军行七首 四"), ("谁知盘中餐，粒粒皆辛苦", "李绅"),
              ("位卑未敢忘忧国", "陆游"), ("王师北定中原日，家祭无忘告乃翁", "陆游")]),
    ("愁恨悲欢", [("此情可待成追忆，只是当时已惘然", "李商隐"), ("同是天涯沦落人，相逢何必曾相识", "白居易"),
              ("寻寻觅觅，冷冷清清，凄凄惨惨戚戚", "李清照"), ("却道天凉好个秋", "辛弃疾"),
              ("人生得意须尽欢，莫使金樽空对月", "李白", "将进酒"), ("白发三千丈，缘愁似个长", "李白"),
              ("春风得意马蹄疾，一日看尽长安花", "孟郊")]),
    ("关于写作", [("文章千古事，得失寸心知", "杜甫"), ("为人性僻耽佳句，语不惊人死不休", "杜甫"),
              ("新诗改罢自长吟", "杜甫"), ("笔落惊风雨，诗成泣鬼神", "杜甫"),
              ("清水出芙蓉，天然去雕饰", "李白"), ("文章本天成，妙手偶得之", "陆游"),
              ("汝果欲学诗，工夫在诗外", "陆游")]),
]
LINES = "data/诗词常识/中国经典诗词名句/"
for theme, entries in THEMES:
    write(f"{LINES}{theme}.txt", lines_document(theme, entries))

# 古代诗词名句简析: the lines with our notes on them.
NOTED = [
    (("红杏枝头春意闹", "宋祁"), "以一个“闹”字写出杏花繁盛、春意喧腾，化静为动。王国维《人间词话》认为一个“闹”字使全句的境界都显现出来。"),
    (("云破月来花弄影", "张先"), "云开月出，花影摇动，一个“弄”字使花与影都有了情态。王国维《人间词话》对此句也有与“闹”字同样的评语。"),
    (("鸟宿池边树，僧敲月下门", "贾岛"), "相传贾岛为用“推”字还是“敲”字反复斟酌，“推敲”一词即由此而来。“敲”字以声衬静，更见月夜的幽寂。"),
    (("鸡声茅店月，人迹板桥霜", "温庭筠"), "两句全由名词性词语组成，不用一个动词，却把早行的时间、地点和清冷的气氛都写了出来。"),
    (("感时花溅泪，恨别鸟惊心", "杜甫"), "历来有两种理解：一说诗人感时恨别，见花而落泪、闻鸟而惊心；一说花鸟也似乎为之溅泪惊心。两说都能见出忧国思家之情。"),
    (("无可奈何花落去，似曾相识燕归来", "晏殊", "浣溪沙"), "对仗工整而出语自然，写时光流逝中的惋惜与慰藉。晏殊把这一联既用于词《浣溪沙》，也用于七律（所收宋诗题作《假中示判官张寺丞王校勘》）。"),
    (("大漠孤烟直，长河落日圆", "王维"), "“直”“圆”两个平常的字，勾勒出塞外空旷雄浑的景象，画面简净而阔大。"),
    (("此情可待成追忆，只是当时已惘然", "李商隐"), "《锦瑟》的结句。此诗的主旨历来说法不一，有悼亡、自伤身世、爱情等多种解释，结句的怅惘之情则为各家所共感。"),
]
write("data/诗词常识/经典名句一览/古代诗词名句简析.txt",
      lines_document("古代诗词名句简析", [e for e, _ in NOTED], [n for _, n in NOTED]))

# 古文名句 and 古典名言: lines of prose, each checked in its passage in the package.
def checked(book, where, quote, used):
    """The place of `quote`, which must stand whole in its paragraph; its book joins `used`."""
    place, book_name, paragraph = lookup(book, where, quote)
    if quote not in paragraph:
        raise SystemExit(f"not found in the package: {book} {where} {quote}")
    if book_name not in used:
        used.append(book_name)
    return place, book_name


def books_line(used):
    return f"原文据 {PACKAGE}所收" + "".join(f"《{b}》" for b in used) + "。\n"


def prose_lines(title, entries):
    used = []
    blocks = [f"{quote}\n——{checked(book, where, quote, used)[0]}" for book, where, quote in entries]
    body = "\n\n".join(blocks)
    return f"{title}\n\n{body}\n\n" + books_line(used)


write("data/诗词常识/经典名句一览/古文名句.txt", prose_lines("古文名句", [
    ("古文观止", "报任安书", "人固有一死，或重于泰山，或轻于鸿毛"),
    ("古文观止", "前出师表", "亲贤臣，远小人，此先汉所以兴隆也"),
    ("古文观止", "兰亭集序", "后之视今，亦犹今之视昔"),
    ("古文观止", "归去来兮辞", "悟已往之不谏，知来者之可追"),
    ("古文观止", "滕王阁序", "落霞与孤鹜齐飞，秋水共长天一色"),
    ("古文观止", "陋室铭", "山不在高，有仙则名。水不在深，有龙则灵"),
    ("古文观止", "杂说·马说", "千里马常有，而伯乐不常有"),
    ("古文观止", "师说", "师者，所以传道受业解惑也"),
    ("古文观止", "进学解", "业精于勤，荒于嬉；行成于思，毁于随"),
    ("古文观止", "岳阳楼记", "先天下之忧而忧，后天下之乐而乐"),
    ("古文观止", "醉翁亭记", "醉翁之意不在酒，在乎山水之间也"),
    ("古文观止", "五代史伶官传序", "忧劳可以兴国，逸豫可以亡身"),
    ("古文观止", "前赤壁赋", "寄蜉蝣于天地，渺沧海之一粟"),
]))
write("data/诗词常识/经典名句一览/古典名言.txt", prose_lines("古典名言", [
    ("诗经", "关雎", "关关雎鸠，在河之洲。窈窕淑女，君子好逑。"),
    ("诗经", "鹤鸣", "他山之石，可以攻玉"),
    ("论语", "学而", "学而时习之，不亦说乎"),
    ("论语", "为政", "温故而知新，可以为师矣"),
    ("论语", "为政", "知之为知之，不知为不知，是知也"),
    ("论语", "述而", "三人行，必有我师焉"),
    ("论语", "卫灵公", "己所不欲，勿施于人"),
    ("中庸", "", "博学之，审问之，慎思之，明辨之，笃行之"),
    ("孟子", "公孙丑下", "天时不如地利，地利不如人和"),
    ("孟子", "滕文公下", "富贵不能淫，贫贱不能移，威武不能屈"),
    ("孟子", "告子下", "生于忧患而死于安乐"),
    ("楚辞", "离骚", "路漫漫其修远兮，吾将上下而求索"),
]))

# 中国古代其他时代名言: sayings of the eras after the pre-Qin classics, by era, each checked in
# its passage in the package; notes where the text or the saying needs a word.
LATER_SAYINGS = [
    ("汉、三国", [
        ("古文观止", "过秦论", "仁义不施而攻守之势异也", "西汉贾谊论秦朝速亡的原因。"),
        ("古文观止", "后出师表", "鞠躬尽瘁，死而后已",
         "此表不载于《三国志》诸葛亮本传；裴松之注引《汉晋春秋》录其全文，并说明诸葛亮文集不收此表，它出自张俨《默记》，"
         "所以是否诸葛亮所作，历来有争议。"),
    ]),
    ("唐", [
        ("古文观止", "谏太宗十思疏", "求木之长者，必固其根本；欲流之远者，必浚其泉源", None),
        ("古文观止", "师说", "弟子不必不如师，师不必贤于弟子", None),
        ("古文观止", "捕蛇者说", "孰知赋敛之毒有甚是蛇者乎", None),
        ("古文观止", "阿房宫赋", "后人哀之而不鉴之，亦使后人而复哀后人也", None),
    ]),
    ("宋", [
        ("古文观止", "岳阳楼记", "不以物喜，不以己悲", None),
        ("古文观止", "五代史伶官传序", "祸患常积于忽微，而智勇多困于所溺", None),
        ("古文观止", "留侯论", "天下有大勇者，卒然临之而不惊，无故加之而不怒", None),
        ("古文观止", "游褒禅山记", "世之奇伟、瑰怪，非常之观，常在于险远", None),
    ]),
    ("明", [
        ("古文观止", "卖柑者言", "金玉其外，败絮其中", None),
        ("古文观止", "深虑论", "虑天下者，常图其所难而忽其所易，备其所可畏而遗其所不疑", None),
        ("古文观止", "五人墓碑记", "明死生之大，匹夫之有重于社稷也", None),
    ]),
    ("清", [
        ("朱子家训", "", "一粥一饭，当思来处不易；半丝半缕，恒念物力维艰", "此书又称《治家格言》，作者朱柏庐即明末清初的朱用纯，不是宋代的朱熹。"),
        ("朱子家训", "", "宜未雨而绸缪，毋临渴而掘井", None),
        ("幽梦影", "", "少年读书，如隙中窥月；中年读书，如庭中望月；老年读书，如台上玩月", None),
        ("幽梦影", "", "善读书者，无之而非书", None),
    ]),
    ("明清格言集", [
        ("增广贤文", "", "路遥知马力，日久见人心", None),
        ("增广贤文", "", "有意栽花花不发，无心插柳柳成荫", None),
        ("增广贤文", "", "一年之计在于春，一日之计在于寅", None),
    ]),
]
blocks, used = [], []
for era, entries in LATER_SAYINGS:
    lines = [f"【{era}】"]
    for book, where, quote, note in entries:
        place, book_name = checked(book, where, quote, used)
        if book_name == "增广贤文":
            place = "见" + place
        lines.append(f"{quote}\n——{place}" + (f"\n{note}" if note else ""))
    blocks.append("\n\n".join(lines))
write("data/诗词常识/经典名句一览/中国古代其他时代名言.txt",
      "中国古代其他时代名言\n\n"
      "本篇收先秦以后、自汉至清各代的名言，按时代排列。先秦典籍中的名言见《古典名言》，"
      "古文名篇中的其他名句见《古文名句》。《增广贤文》是明清时期民间流传、不断增补的格言集，"
      "所收多为历代流传的格言俗谚，所以只说“见”于此书。\n\n"
      + "\n\n".join(blocks) + "\n\n" + books_line(used))

# 成语名句: idioms with the sentence they stand in, checked in the package ("=" before the
# words: those words exactly, where the whole sentence would leave a quotation mark open).
# "见" rather than "出自": some of these sayings are older than the text that holds them.
IDIOMS = [
    ("不亦乐乎", "论语", "学而", "不亦乐乎"),
    ("巧言令色", "论语", "学而", "巧言令色"),
    ("循循善诱", "论语", "子罕", "循循然善诱人"),
    ("一言兴邦", "论语", "子路", "一言而可以兴邦"),
    ("患得患失", "论语", "阳货", "患得之"),
    ("寡不敌众", "孟子", "梁惠王上", "=小固不可以敌大，寡固不可以敌众，弱固不可以敌彊。"),
    ("与人为善", "孟子", "公孙丑上", "与人为善"),
    ("为富不仁", "孟子", "滕文公上", "为富不仁"),
    ("左右逢源", "孟子", "离娄下", "=资之深，则取之左右逢其原"),
    ("多行不义必自毙", "古文观止", "郑伯克段于鄢", "多行不义"),
    ("门庭若市", "古文观止", "邹忌讽齐王纳谏", "门庭若市"),
    ("前事不忘，后事之师", "古文观止", "过秦论", "前事之不忘"),
    ("重于泰山，轻于鸿毛", "古文观止", "报任安书", "重于泰山"),
    ("妄自菲薄", "古文观止", "前出师表", "妄自菲薄"),
    ("危急存亡", "古文观止", "前出师表", "危急存亡之秋"),
    ("三顾茅庐", "古文观止", "前出师表", "三顾臣于草庐之中"),
    ("落英缤纷", "古文观止", "桃花源记", "落英缤纷"),
    ("豁然开朗", "古文观止", "桃花源记", "豁然开朗"),
    ("物华天宝，人杰地灵", "古文观止", "滕王阁序", "物华天宝"),
    ("老当益壮", "古文观止", "滕王阁序", "老当益壮"),
    ("命途多舛", "古文观止", "滕王阁序", "命途多舛"),
    ("秉烛夜游", "古文观止", "春夜宴桃李园序", "秉烛夜游"),
    ("术业有专攻", "古文观止", "师说", "术业有专攻"),
    ("业精于勤", "古文观止", "进学解", "=业精于勤，荒于嬉；行成于思，毁于随。"),
    ("心旷神怡", "古文观止", "岳阳楼记", "心旷神怡"),
    ("沧海一粟", "古文观止", "前赤壁赋", "沧海之一粟"),
    ("水落石出", "古文观止", "后赤壁赋", "水落石出"),
]
blocks, used = [], []
for idiom, book, where, key in IDIOMS:
    exact = key.startswith("=")
    key = key.lstrip("=")
    place, book_name, paragraph = lookup(book, where, key)
    if exact and key not in paragraph:
        raise SystemExit(f"not found in the package: {book} {where} {key}")
    blocks.append(f"{idiom}\n{key if exact else passage(paragraph, key, 0)}\n——见{place}")
    if book_name not in used:
        used.append(book_name)
write("data/诗词常识/经典名句一览/成语名句.txt",
      "成语名句\n\n下列成语都见于古代典籍，每条先列成语，再录所见的原句和出处。\n\n" + "\n\n".join(blocks)
      + "\n\n" + books_line(used))

with open(os.path.join(CONTENT, "library_classics.list"), "w", encoding="utf-8", newline="\n") as f:
    f.write("".join(rel + "\n" for rel in written))
print(f"{len(written)} documents written")
