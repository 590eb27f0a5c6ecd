"""What the committed layouts' writers share: the widget nodes a layout is
made of and `Out`, the one way a writer reaches the res/ it writes (the
writers are run by layouts.py)."""
import json
import os

WHITE = [255, 255, 255, 255]
YELLOW = [255, 214, 102, 255]


class Out:
    """The res/ folder of a run. Every file goes through `write`, which
    rewrites a file only when its bytes change (so an unchanged layout does
    not redraw the art) and refuses a file a run has written already: two
    writers of one file would leave it to whichever ran last."""

    def __init__(self, res):
        self.res = os.path.abspath(res)
        self.writer = None
        self.written = {}

    def table(self, name):
        with open(os.path.join(self.res, "config", name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    def read_layout(self, name):
        with open(os.path.join(self.res, "layout", name), encoding="utf-8") as f:
            return json.load(f)

    def write(self, name, text):
        if name in self.written:
            raise ValueError("%s is written by %s and again by %s" % (name, self.written[name], self.writer))
        self.written[name] = self.writer
        path = os.path.join(self.res, name)
        data = text.encode("utf-8")
        if os.path.exists(path):
            with open(path, "rb") as f:
                if f.read() == data:
                    return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def layout(self, file, root, **extra):
        """A layout of the 640 x 960 design whose root node is `root`."""
        doc = {"layout": 1, "designSize": [640, 960]}
        doc.update(extra)
        doc["root"] = root
        self.write(os.path.join("layout", file), json.dumps(doc, ensure_ascii=False, indent=1) + "\n")

    def armature(self, doc):
        """An armature file, named after its armature."""
        name = doc["armatures"][0]["name"]
        self.write(os.path.join("armature", name + ".json"), json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


def node(kind, name, pos=(0, 0), size=None, anchor=None, children=None, **extra):
    n = {"type": kind, "name": name, "position": list(pos)}
    if size is not None:
        n["size"] = list(size)
    if anchor is not None:
        n["anchor"] = list(anchor)
    n.update(extra)
    if children:
        n["children"] = children
    return n


def layout(name, pos=(0, 0), size=(640, 960), children=None, **extra):
    return node("Layout", name, pos, size, [0, 0], children, **extra)


def text(name, pos, size=22, value="", anchor=(0.5, 0.5), colour=WHITE, **extra):
    return node("Text", name, pos, None, anchor, None, text=value, fontSize=size, textColor=colour, **extra)


def image(name, pos, picture, size, anchor=(0.5, 0.5), **extra):
    return node("ImageView", name, pos, size, anchor, None, image=picture, **extra)


# Pictures with a mark in their middle (a cross, a plus, a pencil, an
# emblem's face): a button scales them whole, since stretched by thirds into
# a smaller box their middle would be squeezed.
MARKED_PICTURES = ("#btn_close", "#btn_info", "#button_plus", "#img_change_name", "#icon_")


def button(name, pos, size=(180, 62), picture="#btn_bg.png", title="", **extra):
    stretch = {} if picture.startswith(MARKED_PICTURES) else {"scale9": True}
    return node("Button", name, pos, size, [0.5, 0.5], None, normal=picture, **stretch, title=title,
                titleFontSize=22, **extra)


def bar(name, pos, size, **extra):
    return node("LoadingBar", name, pos, size, [0.5, 0.5], None, image="#loadingbar_green.png", percent=0, **extra)


def pulse(name, image_name, size, scale_to):
    """A placeholder armature: one body that swells to `scale_to` and back."""
    return {"armature": 1, "armatures": [{
        "name": name, "fps": 24,
        "bones": [{"name": "body", "displays": [{"image": image_name, "size": list(size)}]}],
        "movements": [{"name": "Animation1", "duration": 24, "loop": True, "tracks": {"body": [
            {"frame": 0, "scale": [1, 1], "opacity": 255},
            {"frame": 12, "scale": [scale_to, scale_to], "opacity": 230},
            {"frame": 24, "scale": [1, 1], "opacity": 255}]}}]}]}
