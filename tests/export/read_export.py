#!/usr/bin/env python3
"""Reads an exported file back with an independent reader and prints its
rows as JSON: a list of rows, each a list of cells (text, number or null).

usage: read_export.py text|csv|xls|dbf|sqlite FILE [TABLE]
"""
import json
import sys


def read_delimited(path, delimiter):
    import csv
    with open(path, newline='', encoding='gbk') as f:
        return [row for row in csv.reader(f, delimiter=delimiter)]


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, encoding_override='gbk')
    sheet = book.sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                row.append({'number': cell.value})
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(cell.value)
            else:
                row.append(None)
        rows.append(row)
    return rows


def read_dbf(path):
    import dbfread
    table = dbfread.DBF(path, encoding='gbk', char_decode_errors='strict')
    fields = [[f.name, f.type, f.length, f.decimal_count] for f in table.fields]
    rows = []
    for record in table:
        row = []
        for value in record.values():
            if hasattr(value, 'isoformat'):
                value = value.isoformat()
            elif isinstance(value, (int, float)) and not isinstance(value, bool):
                value = {'number': value}
            row.append(value)
        rows.append(row)
    return {'fields': fields, 'rows': rows}


def read_sqlite(path, table):
    import sqlite3
    con = sqlite3.connect('file:' + path + '?mode=ro', uri=True)
    quoted = '"' + table.replace('"', '""') + '"'
    columns = [[c[1], c[2]] for c in con.execute('pragma table_info(' + quoted + ')')]
    rows = []
    for row in con.execute('select * from ' + quoted + ' order by rowid'):
        rows.append([{'number': v} if isinstance(v, (int, float)) else v for v in row])
    con.close()
    return {'columns': columns, 'rows': rows}


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == 'text':
        result = read_delimited(path, ' ')
    elif kind == 'csv':
        result = read_delimited(path, ',')
    elif kind == 'xls':
        result = read_xls(path)
    elif kind == 'dbf':
        result = read_dbf(path)
    elif kind == 'sqlite':
        result = read_sqlite(path, sys.argv[3])
    else:
        sys.exit('unknown kind ' + kind)
    json.dump(result, sys.stdout, ensure_ascii=False)


main()
