"""Rewrites the table of the README's "How accurate, how fast" from docs/accuracy.md and docs/speed.md.

Each row is one export of the README's own table: its largest error found, then its time at 2048 elements and how many
times faster it is than its scalar loop, first in the DLL and then in the shared object.
"""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
HEADER = "| Export | Largest error found | DLL, ns per element | Times faster | SO, ns per element | Times faster |"


def rows_of(page):
    """The cells of every table row of a page, by the export that the row begins with."""
    rows = {}
    for line in (ROOT / "docs" / page).read_text().splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if line.startswith("| qvxs"):
            rows.setdefault(cells[0], cells)
    return rows


def main():
    accuracy = rows_of("accuracy.md")
    speed = rows_of("speed.md")
    processor = re.search(r"^Measured by .* on (.*)\.$", (ROOT / "docs/speed.md").read_text(), re.M).group(1)

    readme = (ROOT / "README.md").read_text().splitlines()
    first = next(i for i, line in enumerate(readme) if line.startswith("| Export |"))
    last = next(i for i in range(first, len(readme)) if not readme[i].startswith("|"))
    exports = [line.split("|")[1].strip().strip("`") for line in readme[first + 2:last]]

    # Columns of speed.md at 2048 elements: the DLL's time and ratio, then the shared object's.
    table = [HEADER, "|---|--:|--:|--:|--:|--:|"]
    for export in exports:
        dll, dll_ratio, shared, shared_ratio = speed[export][5:9]
        table.append(f"| `{export}` | {accuracy[export][1]} | {dll} | {dll_ratio} | {shared} | {shared_ratio} |")

    # The paragraph before the table, whole, however many lines it had.
    introduction = first - 1
    while introduction > 0 and readme[introduction - 1].strip():
        introduction -= 1
    readme[first:last] = table
    readme[introduction:first - 1] = [f"Measured on {processor}, in calls of 2048 elements,",
                                      "against a loop over the C library's function in a program of the same width:"]
    (ROOT / "README.md").write_text("\n".join(readme) + "\n")


if __name__ == "__main__":
    main()
