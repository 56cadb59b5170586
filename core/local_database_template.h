#pragma once
// The embedded empty local database (resource "maindata": a database file
// with the tables BAS_PLU_MAIN, BAS_PORT_ADDR and BAS_DPT_PORT) and the
// schema text it was made from (resource "maindata.sql").

// Makes the two resources available to the resource routines; call once
// before reading them (the library holding them is linked statically).
void InitLocalDatabaseTemplate();
