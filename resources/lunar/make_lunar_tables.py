#!/usr/bin/python3
"""Writes the calendar's two lunar tables for the Gregorian years 1901 to 2050.

Sources (Debian 12 packages, run once; a build never runs this script):
- python3-lunardate 0.2.0 (GPL-3): lengths of the lunar months and the leap months.
- python3-ephem 4.1.4 (LGPL-3, libastro/VSOP87): the moments the sun's apparent
  longitude reaches each multiple of 15 degrees, taken as dates in UTC+8.

Layouts:
- lunar_years.inc: 4 bytes a year. Byte 0: bit 7 when 1 January lies in the 12th
  lunar month (else the 11th), bits 0-6 its lunar day. Bytes 1-2 (big-endian): bit 15
  for the month holding 1 January, bit 14 for the next...; set = 30 days. Byte 3: the
  month a leap month follows, when that leap month begins within the year (0 none).
- solar_terms.inc: 1 byte a month. High nibble h: first term on day 15 - h; low nibble
  l: second term on day 15 + l.

Usage: /usr/bin/python3 make_lunar_tables.py   (writes beside this script)
"""
import datetime
import math
import os

import ephem
import lunardate

FIRST_YEAR, LAST_YEAR = 1901, 2050
MONTHS_PER_ROW = 16
CHINA_UTC_OFFSET = datetime.timedelta(hours=8)


def lunar_of(day):
    ld = lunardate.LunarDate.fromSolarDate(day.year, day.month, day.day)
    return ld.month, ld.day, ld.isLeapMonth


def lunar_row(year):
    jan1 = datetime.date(year, 1, 1)
    month, day, _ = lunar_of(jan1)
    if month not in (11, 12):
        raise SystemExit(f"{year}: 1 January in lunar month {month}")
    start = jan1 - datetime.timedelta(days=day - 1)
    bits, leap_after = 0, 0
    for i in range(MONTHS_PER_ROW):
        nxt = start + datetime.timedelta(days=29)
        if lunar_of(nxt)[1] == 30:
            length = 30
        else:
            length = 29
        if length == 30:
            bits |= 1 << (15 - i)
        if i > 0:
            m, d, leap = lunar_of(start)
            if d != 1:
                raise SystemExit(f"{year}: month {i} does not start on day 1")
            if leap and start.year == year:
                leap_after = m
        start += datetime.timedelta(days=length)
    byte0 = (0x80 if month == 12 else 0) | day
    return [byte0, bits >> 8, bits & 0xFF, leap_after]


def sun_longitude(when):
    sun = ephem.Sun(when)
    return math.degrees(ephem.Ecliptic(sun, epoch=when).lon)


def term_date(year, month, longitude):
    """The UTC+8 date on which the sun reaches `longitude` in the given Gregorian month."""
    lo = ephem.Date(datetime.datetime(year, month, 1) - CHINA_UTC_OFFSET)
    hi = ephem.Date(lo + 31)
    def past(t):
        return (sun_longitude(ephem.Date(t)) - longitude + 540) % 360 - 180 >= 0
    if past(lo) or not past(hi):
        raise SystemExit(f"{year}-{month}: longitude {longitude} not inside the month")
    for _ in range(60):
        mid = (lo + hi) / 2
        if past(mid):
            hi = mid
        else:
            lo = mid
    moment = ephem.Date(hi).datetime() + CHINA_UTC_OFFSET
    if (moment.year, moment.month) != (year, month):
        raise SystemExit(f"{year}-{month}: term falls in another month")
    return moment.day


def solar_row(year):
    row = []
    for month in range(1, 13):
        first = (285 + 30 * (month - 1)) % 360
        d1 = term_date(year, month, first)
        d2 = term_date(year, month, (first + 15) % 360)
        h, l = 15 - d1, d2 - 15
        if not (0 <= h <= 15 and 0 <= l <= 15):
            raise SystemExit(f"{year}-{month}: terms on days {d1} and {d2}")
        row.append(h << 4 | l)
    return row


def write(name, rows, header):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", encoding="ascii") as out:
        out.write(f"// {header}\n// Made by make_lunar_tables.py; do not edit.\n")
        for year, row in rows:
            out.write(", ".join(f"0x{b:02X}" for b in row) + f",  // {year}\n")


def main():
    years = range(FIRST_YEAR, LAST_YEAR + 1)
    write("lunar_years.inc", [(y, lunar_row(y)) for y in years],
          "Lunar months of 1901-2050, 4 bytes a Gregorian year.")
    write("solar_terms.inc", [(y, solar_row(y)) for y in years],
          "Solar-term days of 1901-2050, 1 byte a Gregorian month.")


if __name__ == "__main__":
    main()
