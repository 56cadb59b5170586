#pragma once
// The transaction manager's set-up page without its window: the sales
// connection string as the user sees and edits it (its password never in
// the clear), and the creation of the sales database on a SQL Server.
#include <string>

class TADOConnection;
class TStrings;

// The string with its password shown as "***".
std::string ShownConnectionText(const std::string& Stored);
// What the user entered, with a password still shown as "***" taken back
// from Stored.
std::string EnteredConnectionText(const std::string& Entered, const std::string& Stored);

// Refuses (raises) a database name of anything but letters, digits and
// underscores, or a data path holding a single quote: both go into a
// script that drops a database of that name.
void CheckNewSalesDatabase(const std::string& Name, const std::string& Path);
// The "createdb" script for Name and Path (every "@DBName" and "@DBPath",
// letters without case).
std::string CreateDatabaseScript(const std::string& Name, const std::string& Path);
// Runs the script batch by batch ("GO" lines end a batch; lines after the
// last one are not run); a failing batch stops the script.
void ExecuteSqlScript(const std::string& Script, TADOConnection& Command);
