#!/usr/bin/env python3
"""Writes the six data files the program reads its results from, beside
itself: one entry for every key a test can produce.

An entry is a key line followed by its paragraph and an empty line; the line
"finishfinish" ends each file. Lines end in CR LF and hold plain ASCII text.

  epgroup.dll   "+ a + b"  colour picks 1 and 2  the desired objective
  exgroup.dll   "x a x b"  colour picks 3 and 4  the existing situation
  eegroup.dll   "= a = b"  colour picks 5 and 6  restrained characteristics
  emgroup.dll   "- a - b"  colour picks 7 and 8  sources of stress
  epmgroup.dll  "+ a - b"  colour picks 1 and 8  the actual problem
  fgroup.dll    "+ a + b - c"  grey picks 1, 2 and 5  general characteristics

A colour index is 0 grey, 1 dark blue, 2 blue-green, 3 red, 4 yellow,
5 violet, 6 brown, 7 black; a grey index is 0 mid grey, 1 dark grey,
2 black, 3 light grey, 4 near white. Picks are all different, so a pair
never repeats an index. Run it from anywhere."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
END_LINE = "finishfinish"

# What each colour stands for when it is placed first, in the order of the
# colour indices.
GOALS = [
    "to stay out of the crowd's demands and keep a calm, safe distance",
    "peace, contentment and a settled bond of trust with the people close to you",
    "to hold your ground, to be taken seriously and to see your views respected",
    "intense experience, success and a full, active life",
    "change, freedom and new possibilities that promise a brighter future",
    "to be found charming and special, and to live a little of the magic you imagine",
    "physical ease, comfort and a secure place where you can simply belong",
    "to throw off whatever is imposed on you and to answer to no one",
]
# How the second colour colours the way towards the goal.
MEANS = [
    "by watching carefully before committing to anything",
    "through patience, loyalty and quiet understanding",
    "through persistence and by keeping firm control of the details",
    "through energy, initiative and a readiness to compete",
    "through optimism, openness and a willingness to try the unknown",
    "through intuition, charm and a gift for winning people over",
    "through steady habits and attention to your own wellbeing",
    "through a stubborn refusal to accept a compromise",
]
# The present, as the third and fourth picks describe it.
SITUATION = [
    "The present asks for caution; you prefer to wait rather than be drawn in",
    "You feel in need of rest and of tranquil surroundings",
    "Circumstances demand that you stand firm and defend your position",
    "You are busy, driven by events and eager to make things happen",
    "You are looking ahead, hoping for relief from the present strain",
    "You are sensitive to the mood around you and respond to it readily",
    "Your body asks for comfort and for a pause from effort",
    "Something in the present situation feels unacceptable to you",
]
SITUATION_TOO = [
    "and you keep your own feelings largely to yourself.",
    "and close, dependable relationships matter more than ever.",
    "and you want your efforts to count for something.",
    "and you have energy to spare for what is in front of you.",
    "and you are quick to welcome anything new.",
    "and you would like to be appreciated without having to ask.",
    "and you look for security before you take any risks.",
    "and you are ready to give up something in protest.",
]
# Qualities held back, from the fifth and sixth picks.
RESTRAINED = [
    "your wish to stay neutral",
    "your need for tenderness and calm",
    "your insistence on being right",
    "your drive and appetite for action",
    "your longing for change",
    "your playful, dreamy side",
    "your need for bodily comfort",
    "your urge to rebel",
]
# What the rejected seventh and eighth picks say.
STRESS = [
    "being shut out or left with no part to play",
    "a lack of warmth and of lasting attachments",
    "pressure that leaves you no room to be firm",
    "exhaustion and demands that outrun your strength",
    "disappointed hopes and an uncertain future",
    "a feeling that your sensitivity is not understood",
    "worries about health, home and security",
    "the fear of losing control over your own life",
]
# The tension of the first pick against the last.
PROBLEM_WANT = [
    "You want to keep your distance",
    "You long for harmony and closeness",
    "You need recognition for what you do",
    "You crave excitement and achievement",
    "You are eager to break free of the present",
    "You wish to be admired and understood",
    "You want ease and security",
    "You want to be free of every obligation",
]
PROBLEM_REJECT = [
    "yet being left out of things troubles you more than you admit.",
    "yet you have come to distrust the calm you are offered.",
    "yet you resent having to prove yourself again and again.",
    "yet the constant demands of activity wear you down.",
    "yet you doubt that any change will bring real relief.",
    "yet you push away the closeness that would make you feel special.",
    "yet you refuse to give your own needs the attention they deserve.",
    "yet you fear what would happen if you truly let everything go.",
]

COLOUR_NAMES = ["grey", "dark blue", "blue-green", "red", "yellow", "violet", "brown",
                "black"]

# The greys: what the first, second and last placed grey say.
GREY_FIRST = [
    "You prefer to keep a balanced, reserved manner",
    "You take life seriously and keep your feelings under firm control",
    "You are inclined to reject what the world offers and to go your own way",
    "You are open and approachable, though slow to commit yourself",
    "You meet life with lightness and a hopeful, outgoing mood",
]
GREY_SECOND = [
    "and you value being left in peace to decide for yourself.",
    "and you do not easily let others see what moves you.",
    "and you can be uncompromising when something matters to you.",
    "and you listen carefully before you take a side.",
    "and you like to share your plans with the people around you.",
]
GREY_LAST = [
    "You find it hard to remain a mere onlooker for long.",
    "Heavy, gloomy moods are something you try to avoid.",
    "You do not want to give up on things altogether, even when tired.",
    "Too much openness makes you uneasy; you guard your private space.",
    "Light-hearted enthusiasm strikes you as a little naive at present.",
]


def paragraph_epgroup(a, b):
    return [
        f"You are aiming for {GOALS[a]}, {MEANS[b]}.",
        f"The combination of {COLOUR_NAMES[a]} and {COLOUR_NAMES[b]} shows that this aim "
        "shapes many of your present decisions.",
    ]


def paragraph_exgroup(a, b):
    return [
        f"{SITUATION[a]}, {SITUATION_TOO[b]}",
        "This describes how things stand for you now rather than a lasting trait.",
    ]


def paragraph_eegroup(a, b):
    return [
        f"At the moment you hold back {RESTRAINED[a]} and {RESTRAINED[b]}.",
        "These qualities are part of you, but circumstances do not let them show; "
        "they are kept in reserve until the time is right.",
    ]


def paragraph_emgroup(a, b):
    return [
        f"Stress comes above all from {STRESS[a]}, and from {STRESS[b]}.",
        "When these pressures build up you tend to withdraw from the situation "
        "that causes them rather than face it head on.",
    ]


def paragraph_epmgroup(a, b):
    return [
        f"{PROBLEM_WANT[a]}, {PROBLEM_REJECT[b]}",
        f"The pull between {COLOUR_NAMES[a]} and {COLOUR_NAMES[b]} is the knot that "
        "deserves your attention; easing it would free much of your energy.",
    ]


def paragraph_fgroup(g1, g2, g5):
    return [
        f"{GREY_FIRST[g1]}, {GREY_SECOND[g2]}",
        GREY_LAST[g5],
    ]


PAIR_FILES = [
    ("epgroup.dll", "+", "+", paragraph_epgroup),
    ("exgroup.dll", "x", "x", paragraph_exgroup),
    ("eegroup.dll", "=", "=", paragraph_eegroup),
    ("emgroup.dll", "-", "-", paragraph_emgroup),
    ("epmgroup.dll", "+", "-", paragraph_epmgroup),
]


def write(name, entries):
    lines = []
    for key, paragraph in entries:
        lines.append(key)
        lines.extend(paragraph)
        lines.append("")
    lines.append(END_LINE)
    text = "\r\n".join(lines) + "\r\n"
    text.encode("ascii")  # plain text only
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(text.encode("ascii"))


def main():
    for name, sign1, sign2, make in PAIR_FILES:
        entries = [(f"{sign1} {a} {sign2} {b}", make(a, b))
                   for a in range(8) for b in range(8) if a != b]
        write(name, entries)
    entries = [(f"+ {g1} + {g2} - {g5}", paragraph_fgroup(g1, g2, g5))
               for g1 in range(5) for g2 in range(5) for g5 in range(5)
               if len({g1, g2, g5}) == 3]
    write("fgroup.dll", entries)


if __name__ == "__main__":
    main()
