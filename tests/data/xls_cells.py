"""Reads an .xls workbook with xlrd and prints what the tests compare, as JSON on one line:
the cells of the first sheet, the sheet names, what xlrd logged, and the raw facts of the Workbook stream
that xlrd does not check (record sizes, DIMENSIONS, the SST counts, where EXTSST points)."""
import io
import json
import struct
import sys

import xlrd
from xlrd import compdoc

SST, CONTINUE, EXTSST, DIMENSIONS = 0x00FC, 0x003C, 0x00FF, 0x0200


def records(stream):
    found = []
    pos = 0
    while pos + 4 <= len(stream):
        rid, size = struct.unpack_from('<HH', stream, pos)
        if rid == 0 and size == 0:  # padding after the sheet's EOF
            break
        found.append((rid, pos, size))
        pos += 4 + size
    return found


def first_chunk(stream, record_end, at):
    """The characters of the string at `at` that lie in its record."""
    count, flags = struct.unpack_from('<HB', stream, at)
    width = 2 if flags & 1 else 1
    available = min(count, (record_end - at - 3) // width)
    raw = stream[at + 3:at + 3 + available * width]
    return raw.decode('utf-16-le' if width == 2 else 'latin-1')


def main(path):
    log = io.StringIO()
    # Ragged rows: each row as long as its last filled cell, not padded to the widest.
    book = xlrd.open_workbook(path, logfile=log, ragged_rows=True, on_demand=True)  # keeps the SST
    sheet = book.sheet_by_index(0)
    cells = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.row_len(r)):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                row.append(None)
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(cell.value)
            else:
                row.append({'ctype': cell.ctype, 'value': str(cell.value)})
        cells.append(row)

    with open(path, 'rb') as f:
        stream = compdoc.CompDoc(f.read(), logfile=log).get_named_stream('Workbook')
    found = records(stream)
    by_position = {pos: (rid, size) for rid, pos, size in found}
    facts = {'records': [[rid, size] for rid, _, size in found]}
    for rid, pos, size in found:
        if rid == DIMENSIONS:
            facts['dimensions'] = list(struct.unpack_from('<IIHH', stream, pos + 4))
        elif rid == SST:
            facts['sstTotal'], facts['sstUnique'] = struct.unpack_from('<II', stream, pos + 4)
        elif rid == EXTSST:
            facts['perBucket'] = struct.unpack_from('<H', stream, pos + 4)[0]
            buckets = []
            for i in range((size - 2) // 8):
                at, offset, _ = struct.unpack_from('<IHH', stream, pos + 6 + 8 * i)
                record = by_position.get(at - offset)
                bucket = {'record': record[0] if record else None}
                if record:
                    bucket['text'] = first_chunk(stream, at - offset + 4 + record[1], at)
                buckets.append(bucket)
            facts['buckets'] = buckets

    print(json.dumps({
        'sheets': book.sheet_names(),
        'encoding': book.encoding,
        'biff': book.biff_version,
        'sst': book._sharedstrings,
        'cells': cells,
        'log': log.getvalue(),
        **facts,
    }))


if __name__ == '__main__':
    main(sys.argv[1])
