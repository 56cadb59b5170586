#!/usr/bin/env python3
# Rebuilds maindata.mdb (the empty local database embedded as resource
# "maindata") from maindata.sql. Run by hand after changing the schema;
# tests/core/test_local_database.cpp checks that the two agree.
import os, sqlite3, sys
here = os.path.dirname(os.path.abspath(__file__))
target = os.path.join(here, "maindata.mdb")
tmp = target + ".tmp"
if os.path.exists(tmp):
    os.remove(tmp)
con = sqlite3.connect(tmp)
con.executescript(open(os.path.join(here, "maindata.sql"), encoding="utf-8").read())
con.commit()
con.execute("VACUUM")
con.close()
os.replace(tmp, target)
print("wrote", target)
