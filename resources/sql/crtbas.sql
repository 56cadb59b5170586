if exists (select name from sysindexes where name = N'IDX_DAT' and id = object_id(N'[dbo].[POS_SCALE]'))
  drop index [dbo].[POS_SCALE].[IDX_DAT]
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[POS_SCALE]') and objectproperty(id, N'IsUserTable') = 1)
  drop table [dbo].[POS_SCALE]
GO
create table [dbo].[POS_SCALE] (
  [UID] [int] identity (1, 1) not null,
  [HUID] [int] not null constraint [DF_POS_SCALE_HUID] default (0),
  [DAT] [datetime] not null constraint [DF_POS_SCALE_DAT] default (getdate()),
  [SIGN] [tinyint] not null constraint [DF_POS_SCALE_SIGN] default (1),
  [PMID] [tinyint] not null constraint [DF_POS_SCALE_PMID] default (1),
  [PORT] [tinyint] not null constraint [DF_POS_SCALE_PORT] default (0),
  [PID] [int] not null constraint [DF_POS_SCALE_PID] default (0),
  [CID] [int] not null constraint [DF_POS_SCALE_CID] default (0),
  [DUID] [int] not null constraint [DF_POS_SCALE_DUID] default (0),
  [PLU] [int] not null constraint [DF_POS_SCALE_PLU] default (0),
  [DPTID] [int] not null constraint [DF_POS_SCALE_DPTID] default (0),
  [PLUNO] [varchar] (20) collate Chinese_PRC_CI_AS null,
  [PLUNAME] [varchar] (120) collate Chinese_PRC_CI_AS null,
  [QTY] [numeric](9, 3) not null constraint [DF_POS_SCALE_QTY] default (0),
  [PRC] [numeric](12, 4) not null constraint [DF_POS_SCALE_PRC] default (0),
  [AMT] [numeric](13, 2) not null constraint [DF_POS_SCALE_AMT] default (0),
  [DIS] [numeric](13, 2) not null constraint [DF_POS_SCALE_DIS] default (0),
  [IS_DEL] [bit] not null constraint [DF_POS_SCALE_IS_DEL] default (0),
  [RVER] [timestamp] null,
  constraint [PK_POS_SCALE] primary key nonclustered ([UID])
)
GO
create clustered index [IDX_DAT] on [dbo].[POS_SCALE] ([DAT])
GO
create unique index [IDX_POS_SCALE_SALE] on [dbo].[POS_SCALE] ([PORT], [PID], [HUID], [DUID], [DAT]) with ignore_dup_key
GO
