if db_id(N'@DBName') is not null
  drop database [@DBName]
GO
create database [@DBName]
  on (name = N'MAINDATA', filename = N'@DBPath\MAIN_Data.MDF', size = 50, filegrowth = 10%)
  log on (name = N'MAINLOG', filename = N'@DBPath\MAIN_Log.LDF', size = 50, filegrowth = 10%)
  collate Chinese_PRC_CI_AS
GO
alter database [@DBName] set AUTO_CLOSE OFF
GO
alter database [@DBName] set RECOVERY SIMPLE
GO
alter database [@DBName] set PAGE_VERIFY TORN_PAGE_DETECTION
GO
alter database [@DBName] set READ_WRITE
GO
alter database [@DBName] set MULTI_USER
GO
alter database [@DBName] set AUTO_SHRINK OFF
GO
alter database [@DBName] set ANSI_NULL_DEFAULT OFF
GO
alter database [@DBName] set RECURSIVE_TRIGGERS ON
GO
alter database [@DBName] set ANSI_NULLS OFF
GO
alter database [@DBName] set CONCAT_NULL_YIELDS_NULL OFF
GO
alter database [@DBName] set CURSOR_CLOSE_ON_COMMIT ON
GO
alter database [@DBName] set CURSOR_DEFAULT GLOBAL
GO
alter database [@DBName] set QUOTED_IDENTIFIER OFF
GO
alter database [@DBName] set ANSI_WARNINGS OFF
GO
alter database [@DBName] set AUTO_CREATE_STATISTICS ON
GO
alter database [@DBName] set AUTO_UPDATE_STATISTICS ON
GO
use [@DBName]
GO
