#!/usr/bin/env python3
"""Writes a single-length and a double-length version of a partwise score.

    repeat_measures.py INPUT SINGLE.xml DOUBLE.xml [max-measures-per-part]

SINGLE keeps the first max-measures-per-part (default 199) measures of every
part, DOUBLE has those measures twice in a row. Plain text processing: the
score is expected one tag per line, as notation programs export it, with
<part ...> ... </part> and <measure ...> ... </measure> on lines of their own.
Integer measure numbers of the second pass are shifted past the first one, so
that the numbering goes on instead of starting again.
"""
import re
import sys

PART_OPEN = re.compile(r'<part[\s>]')
PART_CLOSE = re.compile(r'</part>')
MEASURE_OPEN = re.compile(r'<measure[\s>/]')
MEASURE_CLOSE = re.compile(r'</measure>')
NUMBER = re.compile(r'(<measure\b[^>]*?\bnumber=")(-?\d+)([^"]*")')


def leading_int(measure):
    m = NUMBER.search(measure[0])
    return int(m.group(2)) if m else None


def renumber(measure, offset):
    first = NUMBER.sub(lambda m: m.group(1) + str(int(m.group(2)) + offset) + m.group(3),
                       measure[0], count=1)
    return [first] + measure[1:]


def split_score(lines):
    """Yields ('text', lines) and ('part', head, measures, tail) pieces."""
    i, n = 0, len(lines)
    text = []
    while i < n:
        line = lines[i]
        if not PART_OPEN.search(line):
            text.append(line)
            i += 1
            continue
        if text:
            yield ('text', text)
            text = []
        head, measures, tail = [line], [], []
        i += 1
        while i < n and not PART_CLOSE.search(lines[i]):
            line = lines[i]
            if MEASURE_OPEN.search(line):
                measure = [line]
                single_line = line.rstrip().endswith('/>') or MEASURE_CLOSE.search(line)
                i += 1
                while not single_line and i < n:
                    measure.append(lines[i])
                    i += 1
                    if MEASURE_CLOSE.search(measure[-1]):
                        break
                measures.append(measure)
            elif measures:
                # lines between measures (comments, mostly) go with the one before
                measures[-1].append(line)
                i += 1
            else:
                head.append(line)
                i += 1
        if i >= n:
            raise ValueError('a part is not closed by a </part> line '
                             '(one tag per line expected)')
        tail.append(lines[i])
        i += 1
        yield ('part', head, measures, tail)
    if text:
        yield ('text', text)


def main(argv):
    if len(argv) not in (4, 5):
        sys.stderr.write(__doc__)
        return 1
    source, single_path, double_path = argv[1:4]
    limit = int(argv[4]) if len(argv) == 5 else 199
    with open(source, 'rb') as f:
        raw = f.read()
    # scores saved as UTF-16 start with a byte order mark; they are written back the same way
    encoding = {b'\xff\xfe': 'utf-16-le', b'\xfe\xff': 'utf-16-be'}.get(raw[:2], 'utf-8')
    lines = raw.decode(encoding, errors='surrogateescape').splitlines(keepends=True)
    if any('<score-timewise' in line for line in lines[:50]):
        sys.stderr.write('%s: timewise score, only partwise scores are handled\n' % source)
        return 1

    single, double = [], []
    counts, cut = [], False
    try:
        pieces = list(split_score(lines))
    except ValueError as e:
        sys.stderr.write('%s: %s\n' % (source, e))
        return 1
    for piece in pieces:
        if piece[0] == 'text':
            single += piece[1]
            double += piece[1]
            continue
        _, head, measures, tail = piece
        if len(measures) > limit:
            measures, cut = measures[:limit], True
        numbers = [k for k in map(leading_int, measures) if k is not None]
        offset = max(numbers) - min(numbers) + 1 if numbers else len(measures)
        counts.append(len(measures))
        body = [line for m in measures for line in m]
        single += head + body + tail
        double += head + body
        double += [line for m in measures for line in renumber(m, offset)]
        double += tail
    if not counts or max(counts) == 0:
        sys.stderr.write('%s: no <measure> lines inside <part> lines found '
                         '(one tag per line expected)\n' % source)
        return 1

    for path, out in ((single_path, single), (double_path, double)):
        with open(path, 'wb') as f:
            f.write(''.join(out).encode(encoding, errors='surrogateescape'))
    print('%d parts, %d-%d measures per part%s; doubled: %d-%d' %
          (len(counts), min(counts), max(counts),
           ' (cut to the first %d)' % limit if cut else '',
           2 * min(counts), 2 * max(counts)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
