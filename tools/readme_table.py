"""Rewrites the table of the README's "How accurate, how fast" from docs/accuracy.md and docs/speed.md.

Each row is one export of the README's own table: its largest error found, then its time at 2048 elements and how many
times faster it is than its scalar loop, first in the DLL and then in the shared object, and the spread of those
figures over the rounds.
"""

import re
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
HEADER = ("| Export | Largest error found | DLL, ns per element | Times faster | SO, ns per element | Times faster "
          "| Spread |")


def cells_of(line):
    """The cells of a table row; a cell may hold an escaped bar."""
    return [cell.strip() for cell in re.split(r"(?<!\\)\|", line.strip().strip("|"))]


def rows_of(page, column):
    """The cells of every row of the page's tables that have the column, by the export that the row begins with, and
    the cells of their header."""
    rows = {}
    header = columns = None
    for line in (ROOT / "docs" / page).read_text().splitlines():
        if line.startswith("| Export |"):
            cells = cells_of(line)
            header = cells if column in cells else None
            columns = columns or header
        elif header and line.startswith("| qvxs"):
            rows[cells_of(line)[0]] = cells_of(line)
    return rows, columns


def main():
    accuracy, _ = rows_of("accuracy.md", "Largest error")
    speed, columns = rows_of("speed.md", "Spread")
    measured = re.search(r"^Measured by .* on (.*), best of (\d+) rounds?\.$", (ROOT / "docs/speed.md").read_text(),
                         re.M)
    processor, rounds = measured.groups()

    readme = (ROOT / "README.md").read_text().splitlines()
    first = next(i for i, line in enumerate(readme) if line.startswith("| Export |"))
    last = next(i for i in range(first, len(readme)) if not readme[i].startswith("|"))
    exports = [line.split("|")[1].strip().strip("`") for line in readme[first + 2:last]]

    # Columns of speed.md at 2048 elements: the DLL's time and ratio, then the shared object's.
    at2048 = columns.index("ns at 2048")
    spread = columns.index("Spread")
    table = [HEADER, "|---|--:|--:|--:|--:|--:|--:|"]
    for export in exports:
        dll, dll_ratio, shared, shared_ratio = speed[export][at2048:at2048 + 4]
        table.append(f"| `{export}` | {accuracy[export][1]} | {dll} | {dll_ratio} | {shared} | {shared_ratio} "
                     f"| {speed[export][spread]} |")

    # The paragraph before the table, whole, however many lines it had.
    introduction = first - 1
    while introduction > 0 and readme[introduction - 1].strip():
        introduction -= 1
    readme[first:last] = table
    readme[introduction:first - 1] = textwrap.wrap(
        f"Measured on {processor}, in calls of 2048 elements, against a loop over the C library's function in a "
        f"program of the same width and in the same floating-point modes, the best of {rounds} rounds. The spread is "
        "how far the median round lies above the best, for the export or its loop in either build, whichever is the "
        "most:", 120)
    (ROOT / "README.md").write_text("\n".join(readme) + "\n")


if __name__ == "__main__":
    main()
