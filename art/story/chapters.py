#!/usr/bin/python3
"""Writes the story's chapters into content/data/story from the script below: each page's panels, what is in them,
and who says what, in English and Indonesian. Then run build.py thumbs for their thumbnails.

The story: the night the player's crew takes Tokyo back from its gangs, told in four chapters.
"""
import json
from pathlib import Path

STORY = Path(__file__).resolve().parents[2] / "content" / "data" / "story"

# Page shapes on a grid of six columns and two rows: what reads well from 4:3 to 21:9.
SHAPES = {
    "three": [[0, 0, 3, 1], [3, 0, 3, 1], [0, 1, 6, 1]],
    "two": [[0, 0, 4, 2], [4, 0, 2, 2]],
    "one": [[0, 0, 6, 2]],
}
NARROWEST_COLUMN = 160  # layout units of a column at 4:3


def place(name):
    return {"image": f"images/story/places/{name}.png", "depth": 0.35, "cover": True, "height": 1.12}


def person(name, x=0.22, y=-0.08, height=1.18, flip=False):
    layer = {"image": f"images/story/cast/{name}.png", "depth": 1, "offset": [x, y], "height": height}
    if flip:
        layer["flip"] = True
    return layer


def boss(number, x=0.22, y=-0.1, height=1.05):
    return {"image": f"images/people/boss_{number:02}.png", "depth": 1, "offset": [x, y], "height": height}


def car(name, x=0, y=-0.22, height=0.62, flip=False):
    layer = {"image": f"images/cars/{name}_thumb.png", "depth": 0.8, "offset": [x, y], "height": height}
    if flip:
        layer["flip"] = True
    return layer


def sheet(name):
    return {"image": f"images/story/sheets/{name}.png", "depth": 0.1, "cover": True, "height": 1.2}


def narrate(en, id_, place="top-left", render=None):
    """A caption box. `render` "immediate" draws it in the comic's immediate-mode pass, not as a bubble widget."""
    caption = {"kind": "narration", "text": {"english": en, "indonesia": id_}, "place": place}
    if render:
        caption["render"] = render
    return caption


def say(en, id_, at=0.22, side=-1, kind="speech", height=0.4, width=330):
    """Speech of the figure at `at` (its offset across the panel); the bubble floats up towards `side`."""
    tip = [round(min(max(0.5 + at + side * 0.06, 0.05), 0.95), 3), height]
    return {"kind": kind, "text": {"english": en, "indonesia": id_}, "tip": tip, "rotation": 34 * side,
            "tail": 105, "width": width}


def panel(*layers, captions=(), camera=None, tilt=None):
    return {"layers": list(layers), "captions": list(captions), "camera": camera, "tilt": tilt}


def chapter(name, title, pages, music, sounds=(), effects=(), triggers=(), next_scene=None):
    step, out_pages = 0, []
    for shape, panels in pages:
        cells = SHAPES[shape]
        assert len(cells) == len(panels), name
        out = []
        for cell, content in zip(cells, panels):
            width = cell[2] * NARROWEST_COLUMN - 40
            captions = []
            for caption in content["captions"]:
                caption = dict(caption, steps=[step, step if caption["kind"] != "narration" else step + 1])
                if caption["kind"] == "narration":
                    caption["width"] = min(width, 560)
                captions.append(caption)
            camera = [{"step": step, "fov": 60, "position": [0, 0]}]
            if content["camera"]:
                camera.append(dict(content["camera"], step=min(step + 1, 99)))
            entry = {"cell": cell, "step": step, "layers": content["layers"], "camera": camera, "captions": captions}
            if content["tilt"]:
                entry["tilt"] = content["tilt"]
            out.append(entry)
            step += 1
        out_pages.append({"panels": out})
    # One step more than there are panels: the reader stays on the last panel until turning on ends the chapter.
    steps = step + 1
    for page in out_pages:
        for entry in page["panels"]:
            entry["camera"] = [c for c in entry["camera"] if c["step"] < steps]
            for caption in entry["captions"]:
                caption["steps"][1] = min(caption["steps"][1], steps - 1)
                if caption["steps"][0] == steps - 2:
                    caption["steps"][1] = steps - 1
    doc = {
        "title": title,
        "steps": steps,
        "grid": [6, 2],
        "onComplete": "Gameplay",
        "pages": out_pages,
        "sounds": [{"clip": f"sounds/story/{music}.ogg", "loop": True, "volumes": [0.85] * steps}] + [
            {"clip": f"sounds/story/{clip}.ogg", "step": at} for at, clip in sounds],
        "effects": [{"step": at, "type": kind} for at, kind in effects],
        "triggers": [dict(t) for t in triggers],
        "thumbnails": [{"thumbnail": f"images/story/thumbs/{name}_{i + 1:02}.jpg", "step": i} for i in range(step)],
    }
    (STORY / f"{name}.json").write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n")
    return steps


def prologue():
    return chapter("prologue", {"english": "The Last Train", "indonesia": "Kereta Terakhir"}, [
        ("three", [
            panel(place("city_night"), captions=[narrate(
                "Tokyo, after the last train. Fifteen districts, eight gangs, and one rule.",
                "Tokyo, setelah kereta terakhir. Lima belas distrik, delapan geng, dan satu aturan.")],
                camera={"fov": 52, "position": [30, 0]}),
            panel(place("tower"), boss(15, x=0.3, y=-0.12, height=0.9), captions=[narrate(
                "Ryoma Matsunaga's clan holds the city. Every gang pays him to keep its streets.",
                "Klan Ryoma Matsunaga menguasai kota. Setiap geng membayarnya demi jalanan mereka.")]),
            panel(place("street"), car("kitsune", x=-0.22, y=-0.2, height=0.55), car("tengu", x=0.2, y=-0.26, height=0.62, flip=True),
                  captions=[narrate("The road belongs to whoever is fastest. Tonight, that is not you. Not yet.",
                                    "Jalanan milik siapa pun yang tercepat. Malam ini, itu belum kamu. Belum.")],
                  camera={"fov": 50, "position": [0, -10]}),
        ]),
        ("two", [
            panel(place("garage"), car("akumagt", x=-0.16, y=-0.28, height=0.5), person("mika", x=0.26),
                  captions=[say("There you are, [PLAYER NAME]! The engine's warm and the city's wide awake.",
                                "Akhirnya datang juga, [PLAYER NAME]! Mesinnya sudah panas dan kota masih terjaga.", at=0.26)]),
            panel(place("garage"), person("driver", x=0.02, y=-0.34, height=1.3),
                  captions=[say("So who do we race first?", "Jadi, siapa lawan pertama kita?", at=0.02, side=0, height=0.3, width=240)]),
        ]),
        ("three", [
            panel(place("street"), boss(1, x=0.25), captions=[narrate(
                "Shinjuku belongs to the PG21St. Their boss, Kenta Mori, has never lost a race there.",
                "Shinjuku milik PG21St. Bos mereka, Kenta Mori, tak pernah kalah balapan di sana.")]),
            panel(place("street"), person("kenta", x=0.24, height=1.25),
                  captions=[say("A new face on my streets? Come on, then. Show me what you've got.",
                                "Wajah baru di jalananku? Ayo. Tunjukkan kemampuanmu.", at=0.24)],
                  camera={"fov": 46, "position": [20, 10]}),
            panel(place("garage"), car("akumagt", x=0.24, y=-0.24, height=0.6), person("mika_stern", x=-0.3, height=1.2),
                  captions=[say("Win his races one by one and the district is ours. Then the next, and the next.",
                                "Menangi balapannya satu per satu, dan distrik ini jadi milik kita. Lalu berikutnya, dan berikutnya.",
                                at=-0.3, side=1, width=380)]),
        ]),
        ("two", [
            panel(place("expressway"), car("akumagt", y=-0.2, height=0.75), sheet("speed_lines"),
                  captions=[narrate("Midnight. The lights go green.", "Tengah malam. Lampu berubah hijau.")],
                  camera={"fov": 44, "position": [0, -6]}),
            panel(place("expressway"), person("driver_focus", x=0.02, y=-0.34, height=1.3),
                  captions=[say("Then let's not keep him waiting.", "Kalau begitu, jangan biarkan dia menunggu.", at=0.02, side=0, height=0.3, width=240)]),
        ]),
        ("one", [
            panel(place("city_night"), car("akumagt", x=-0.18, y=-0.26, height=0.5), person("mika_wink", x=0.3, height=1.15),
                  captions=[narrate("The night the city changes hands begins now.", "Malam ketika kota berganti tangan dimulai sekarang."),
                            say("Go get them, [PLAYER NAME]!", "Hajar mereka, [PLAYER NAME]!", at=0.3, kind="shout", width=320)],
                  camera={"fov": 54, "position": [-20, 0]}),
        ]),
    ], "night_drive", sounds=[(3, "door"), (7, "engine_roar"), (10, "impact")],
        effects=[(7, "Speed"), (10, "Flash"), (1, "Glitch")],
        triggers=[{"page": 3, "panel": 0, "layer": 1, "motion": "Shake", "step": 7},
                  {"page": 4, "panel": 0, "layer": 2, "motion": "Pop", "step": 10}])


def first_boss():
    return chapter("first_boss", {"english": "Shinjuku Is Ours", "indonesia": "Shinjuku Milik Kita"}, [
        ("three", [
            panel(place("street"), car("akumagt", x=0.1, y=-0.24, height=0.6), captions=[narrate(
                "Kenta Mori's tail lights fade in your mirror. For the first time in years, Shinjuku goes quiet.",
                "Lampu belakang Kenta Mori memudar di spionmu. Untuk pertama kalinya dalam bertahun-tahun, Shinjuku hening.")]),
            panel(place("street"), person("kenta_beaten", x=0.24, height=1.25),
                  captions=[say("Never spilled a bowl, never lost a race... until you.",
                                "Tak pernah menumpahkan semangkuk, tak pernah kalah... sampai kamu datang.", at=0.24)]),
            panel(place("crowd"), person("driver_grin", x=0.3, height=1.2), captions=[narrate(
                "The whole street comes out to see who beat him.", "Seisi jalan keluar untuk melihat siapa yang mengalahkannya.")],
                camera={"fov": 50, "position": [10, 0]}),
        ]),
        ("two", [
            panel(place("garage"), person("mika_shock", x=0.2),
                  captions=[say("You actually did it! The PG21St are handing over the East Exit!",
                                "Kamu benar-benar berhasil! PG21St menyerahkan East Exit!", at=0.2, kind="shout", width=360)]),
            panel(place("garage"), person("driver", x=0.02, y=-0.34, height=1.3),
                  captions=[say("One district. Fourteen to go.", "Satu distrik. Tinggal empat belas.", at=0.02, side=0, height=0.3, width=240)]),
        ]),
        ("three", [
            panel(place("street"), person("kenta", x=0.24, height=1.2),
                  captions=[say("A word of advice: the Red Fangs in Shibuya don't race clean. Rika bites.",
                                "Saran dariku: Red Fangs di Shibuya tidak balapan bersih. Rika suka menggigit.", at=0.24)]),
            panel(place("city_night"), boss(2, x=0.24),
                  captions=[say("Send the new face my way. I'm bored.", "Kirim si wajah baru ke sini. Aku bosan.", at=0.24)]),
            panel(place("tower"), boss(15, x=0.28, y=-0.12, height=0.95), captions=[
                narrate("High above Chiyoda, someone is watching the map change colour.",
                        "Jauh di atas Chiyoda, seseorang memperhatikan warna peta berubah."),
                say("One district. Let them have it... for now.", "Satu distrik. Biarkan mereka memilikinya... untuk sekarang.",
                    at=0.28, height=0.45)]),
        ]),
        ("one", [
            panel(place("expressway"), car("akumagt", x=-0.2, y=-0.22, height=0.6), person("mika_wink", x=0.3),
                  captions=[say("Next stop, Shibuya. Try to keep the paint on this time.",
                                "Berikutnya, Shibuya. Usahakan catnya tetap utuh kali ini.", at=0.3, width=340)],
                  camera={"fov": 52, "position": [-16, 0]}),
        ]),
    ], "victory", sounds=[(2, "crowd"), (3, "impact")], effects=[(2, "Flash"), (7, "Glitch"), (3, "Zoom")],
        triggers=[{"page": 1, "panel": 0, "layer": 1, "motion": "Pop", "step": 3}])


def the_heir():
    return chapter("the_heir", {"english": "The Heir", "indonesia": "Sang Pewaris"}, [
        ("three", [
            panel(place("bridge"), car("raiden", x=0.1, y=-0.24, height=0.5), captions=[narrate(
                "The bridge over Koto, three in the morning. Halfway across the map.",
                "Jembatan di atas Koto, pukul tiga pagi. Separuh peta sudah dilalui.")]),
            panel(place("bridge"), boss(8, x=0.24), captions=[say(
                "Nobody beats a Matsunaga! Not on my bridge!", "Tak ada yang mengalahkan Matsunaga! Tidak di jembatanku!",
                at=0.24, kind="shout")]),
            panel(place("expressway"), car("akumagt", y=-0.2, height=0.72), sheet("speed_lines"),
                  captions=[narrate("Nobody, until tonight.", "Tak ada, sampai malam ini.")],
                  camera={"fov": 46, "position": [0, -8]}),
        ]),
        ("two", [
            panel(place("bridge"), boss(8, x=0.2, height=1.1), captions=[say(
                "My father will hear of this. He will race you himself.", "Ayah akan mendengar ini. Dia sendiri yang akan menantangmu.",
                at=0.2, width=340)]),
            panel(place("bridge"), person("driver_focus", x=0.02, y=-0.34, height=1.3),
                  captions=[say("Good. Tell him I'm coming.", "Bagus. Bilang padanya aku akan datang.", at=0.02, side=0, height=0.3, width=240)]),
        ]),
        ("three", [
            panel(place("garage"), person("mika", x=0.24), captions=[narrate(
                "Back at the garage, the crew has grown.", "Kembali di garasi, kru kita bertambah."),
                say("Look who showed up to help!", "Lihat siapa yang datang membantu!", at=0.24, height=0.45)]),
            panel(place("garage"), person("kenta", x=0.24, height=1.2), captions=[say(
                "The PG21St ride with you now.", "PG21St sekarang berkendara bersamamu.", at=0.24)]),
            panel(place("garage"), boss(2, x=-0.26), car("kitsune", x=0.22, y=-0.26, height=0.55), captions=[say(
                "And the Fangs. Don't make me regret it.", "Begitu juga Fangs. Jangan bikin aku menyesal.", at=-0.26, side=1)]),
        ]),
        ("one", [
            panel(place("tower"), boss(15, x=0.26, y=-0.12, height=1.0), captions=[say(
                "Come to Chiyoda, then. The city will see who it belongs to.",
                "Datanglah ke Chiyoda. Kota akan melihat milik siapa dia sebenarnya.", at=0.26, width=360)],
                camera={"fov": 48, "position": [18, 8]}),
        ]),
    ], "tension", sounds=[(1, "impact"), (2, "engine_roar")], effects=[(1, "Zoom"), (2, "Speed"), (8, "Distortion")],
        triggers=[{"page": 0, "panel": 1, "layer": 1, "motion": "Shake", "step": 1},
                  {"page": 2, "panel": 2, "layer": 1, "motion": "Slide", "step": 7}])


def finale():
    return chapter("finale", {"english": "Dawn Over Chiyoda", "indonesia": "Fajar di Atas Chiyoda"}, [
        ("three", [
            panel(place("tower"), car("akumagt", x=0, y=-0.26, height=0.5), captions=[narrate(
                "Thirty years unbeaten. Thirty years, and one night.",
                "Tiga puluh tahun tak terkalahkan. Tiga puluh tahun, dan satu malam.")]),
            panel(place("tower"), person("ryoma_smile", x=0.24, height=1.2), captions=[say(
                "So this is the driver the whole city talks about... [PLAYER NAME].",
                "Jadi inilah pembalap yang dibicarakan seisi kota... [PLAYER NAME].", at=0.24)]),
            panel(place("street"), person("driver_focus", x=0.28, height=1.2), captions=[say(
                "The road belongs to whoever is fastest. Your rule, not mine.",
                "Jalanan milik siapa pun yang tercepat. Aturanmu, bukan aturanku.", at=0.28, width=340)]),
        ]),
        ("two", [
            panel(place("tower"), person("ryoma", x=0.2), captions=[say(
                "Then the road is yours. Drive it well.", "Kalau begitu, jalanan ini milikmu. Kendarai dengan baik.",
                at=0.2, width=320)]),
            panel(sheet("burst"), person("mika_shock", x=0.02, height=1.25), captions=[say(
                "WE DID IT!", "KITA BERHASIL!", at=0.02, kind="shout", width=240)]),
        ]),
        ("three", [
            panel(place("dawn"), captions=[narrate(
                "The sun comes up over a city with no gang left to pay.",
                "Matahari terbit di atas kota yang tak lagi harus membayar geng mana pun.")],
                camera={"fov": 50, "position": [0, 10]}),
            panel(place("crowd"), person("kenta", x=0.24, height=1.2), captions=[say(
                "Fifteen districts. Who'd have thought it?", "Lima belas distrik. Siapa yang menyangka?", at=0.24)]),
            panel(place("dawn"), boss(8, x=-0.24), person("mika", x=0.28, height=1.1), captions=[say(
                "My father says the clan's garage is open to you. Any time.",
                "Ayah bilang garasi klan terbuka untukmu. Kapan saja.", at=-0.24, side=1, width=340)]),
        ]),
        ("two", [
            panel(place("dawn"), person("mika_wink", x=0.2), captions=[say(
                "So, [PLAYER NAME]... same time tomorrow night?", "Jadi, [PLAYER NAME]... besok malam, jam yang sama?",
                at=0.2, width=320)]),
            panel(place("dawn"), person("driver_grin", x=0.02, y=-0.34, height=1.3), captions=[
                say("Wouldn't miss it.", "Tak akan kulewatkan.", at=0.02, side=0, height=0.3, width=220),
                narrate("The end... of the beginning.", "Tamat... untuk sebuah awal.", place="bottom-left",
                        render="immediate")]),
        ]),
    ], "dawn", sounds=[(3, "impact"), (4, "crowd")], effects=[(3, "Flash"), (4, "Zoom"), (5, "Fade")],
        triggers=[{"page": 1, "panel": 1, "layer": 1, "motion": "Pop", "step": 4}])


def index():
    chapters = [
        {"id": "prologue", "scene": "StoryPrologue", "file": "data/story/prologue.json", "beforeFirstRace": True},
        {"id": "first_boss", "scene": "StoryFirstBoss", "file": "data/story/first_boss.json", "afterBoss": "boss_01"},
        {"id": "the_heir", "scene": "StoryTheHeir", "file": "data/story/the_heir.json", "afterBoss": "boss_08"},
        {"id": "finale", "scene": "StoryFinale", "file": "data/story/finale.json", "afterBoss": "boss_15"},
    ]
    for entry in chapters:
        data = json.loads((STORY / f"{entry['id']}.json").read_text())
        entry["title"] = data["title"]
        entry["thumbnail"] = f"images/story/thumbs/{entry['id']}_01.jpg"
    (STORY / "story.json").write_text(json.dumps({"chapters": chapters}, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    STORY.mkdir(parents=True, exist_ok=True)
    for write in (prologue, first_boss, the_heir, finale):
        print(write.__name__, write(), "steps")
    index()
