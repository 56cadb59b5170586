create table if not exists POS_SCALE (
  UID integer not null constraint PK_POS_SCALE primary key autoincrement,
  HUID integer not null default 0,
  DAT datetime not null default current_timestamp,
  SIGN tinyint not null default 1,
  PMID tinyint not null default 1,
  PORT tinyint not null default 0,
  PID integer not null default 0,
  CID integer not null default 0,
  DUID integer not null default 0,
  PLU integer not null default 0,
  DPTID integer not null default 0,
  PLUNO varchar(20) null,
  PLUNAME varchar(120) null,
  QTY numeric(9, 3) not null default 0,
  PRC numeric(12, 4) not null default 0,
  AMT numeric(13, 2) not null default 0,
  DIS numeric(13, 2) not null default 0,
  IS_DEL bit not null default 0,
  RVER integer null
)
GO
create index if not exists IDX_DAT on POS_SCALE (DAT)
GO
create unique index if not exists IDX_POS_SCALE_SALE on POS_SCALE (PORT, PID, HUID, DUID, DAT)
GO
