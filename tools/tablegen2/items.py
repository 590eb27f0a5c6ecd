"""Id ranges of the object categories."""

COLORS = ["WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED"]


def coloured(begin, width):
    return [{"BEGINID": begin + width * c, "ENDID": begin + width * c + width - 1, "COLOR": color}
            for c, color in enumerate(COLORS)]


def equipment_ranges():
    # Colour by colour, the five slot bands within each colour.
    ranges = []
    for c, color in enumerate(COLORS):
        for slot in range(5):
            begin = 1000000 + 100000 * slot + 10000 * c
            ranges.append({"BEGINID": begin, "ENDID": begin + 9999, "COLOR": color})
    return ranges


def item_id():
    return {
        "HERO": coloured(10000, 1000),
        "ITEM": [{"BEGINID": 100000, "ENDID": 109999}],
        "PRIVATE_ITEM": [{"BEGINID": 110000, "ENDID": 119999}],
        "GEM": coloured(75000, 500),
        "EQUIPMENT": equipment_ranges(),
    }


TABLES = {"itemID": item_id}
