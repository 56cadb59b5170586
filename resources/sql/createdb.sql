if exists (select name from master.dbo.sysdatabases where name = N'@DBName')
  drop database [@DBName]
GO
create database [@DBName]
  on (name = N'MAINDATA', filename = N'@DBPath\MAIN_Data.MDF', size = 50, filegrowth = 10%)
  log on (name = N'MAINLOG', filename = N'@DBPath\MAIN_Log.LDF', size = 50, filegrowth = 10%)
  collate Chinese_PRC_CI_AS
GO
exec sp_dboption N'@DBName', N'autoclose', N'false'
GO
exec sp_dboption N'@DBName', N'bulkcopy', N'false'
GO
exec sp_dboption N'@DBName', N'trunc. log', N'false'
GO
exec sp_dboption N'@DBName', N'torn page detection', N'true'
GO
exec sp_dboption N'@DBName', N'read only', N'false'
GO
exec sp_dboption N'@DBName', N'dbo use', N'false'
GO
exec sp_dboption N'@DBName', N'single', N'false'
GO
exec sp_dboption N'@DBName', N'autoshrink', N'false'
GO
exec sp_dboption N'@DBName', N'ANSI null default', N'false'
GO
exec sp_dboption N'@DBName', N'recursive triggers', N'true'
GO
exec sp_dboption N'@DBName', N'ANSI nulls', N'false'
GO
exec sp_dboption N'@DBName', N'concat null yields null', N'false'
GO
exec sp_dboption N'@DBName', N'cursor close on commit', N'true'
GO
exec sp_dboption N'@DBName', N'default to local cursor', N'false'
GO
exec sp_dboption N'@DBName', N'quoted identifier', N'false'
GO
exec sp_dboption N'@DBName', N'ANSI warnings', N'false'
GO
exec sp_dboption N'@DBName', N'auto create statistics', N'true'
GO
exec sp_dboption N'@DBName', N'auto update statistics', N'true'
GO
exec sp_dboption N'@DBName', N'trunc. log on chkpt.', N'true'
GO
use [@DBName]
GO
