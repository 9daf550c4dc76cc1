-- Saved characters. Created when missing and never dropped by the builder.

-- Characters.Revision is raised by every save and rename, so a copy of the program that holds an
-- older revision is refused. Characters.NameKey is the name as names compare (NFC, letter case
-- folded). The program fills and indexes NameKey, and adds both columns to older files.
CREATE TABLE IF NOT EXISTS Characters (
  IDCharacter INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT NOT NULL COLLATE NOCASE,
  IDRace INTEGER NOT NULL,
  IDProfession INTEGER NOT NULL,
  Level INTEGER NOT NULL,
  Realm INTEGER NOT NULL,
  ExtraBaseList1 INTEGER NOT NULL, ExtraBaseList2 INTEGER NOT NULL,
  ExtraBaseList3 INTEGER NOT NULL, ExtraBaseList4 INTEGER NOT NULL,
  Evil BOOLEAN NOT NULL,
  TempAg INTEGER NOT NULL, TempCo INTEGER NOT NULL, TempMe INTEGER NOT NULL, TempRe INTEGER NOT NULL,
  TempSD INTEGER NOT NULL, TempEm INTEGER NOT NULL, TempIn INTEGER NOT NULL, TempPr INTEGER NOT NULL,
  TempQu INTEGER NOT NULL, TempSt INTEGER NOT NULL,
  PotAg INTEGER NOT NULL, PotCo INTEGER NOT NULL, PotMe INTEGER NOT NULL, PotRe INTEGER NOT NULL,
  PotSD INTEGER NOT NULL, PotEm INTEGER NOT NULL, PotIn INTEGER NOT NULL, PotPr INTEGER NOT NULL,
  PotQu INTEGER NOT NULL, PotSt INTEGER NOT NULL,
  WeaponOrder TEXT NOT NULL,
  Appearance INTEGER NOT NULL,
  Notes TEXT NOT NULL DEFAULT '',
  Revision INTEGER NOT NULL DEFAULT 0,
  NameKey TEXT
);
CREATE INDEX IF NOT EXISTS Characters_Name ON Characters (Name);

CREATE TABLE IF NOT EXISTS Characters_Skill_Categories (
  IDCharacter INTEGER NOT NULL,
  IDSkillCat INTEGER NOT NULL,
  "Group" TEXT NOT NULL,
  Category TEXT NOT NULL,
  AppStat1 INTEGER NOT NULL, AppStat2 INTEGER NOT NULL, AppStat3 INTEGER NOT NULL,
  ProgCategory TEXT NOT NULL,
  ProgSkill TEXT NOT NULL,
  SkillClass INTEGER NOT NULL,
  BonusProf INTEGER NOT NULL,
  BonusSpec INTEGER NOT NULL,
  BonusRace INTEGER NOT NULL,
  RankCost TEXT NOT NULL,
  RanksCurrent INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS Characters_Skill_Categories_IDCharacter
  ON Characters_Skill_Categories (IDCharacter, IDSkillCat);

CREATE TABLE IF NOT EXISTS Characters_Skills (
  IDCharacter INTEGER NOT NULL,
  IDSkill INTEGER NOT NULL,
  IDSkillCat INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Qualifier TEXT,
  ProgSkill TEXT NOT NULL,
  SkillType INTEGER NOT NULL,
  BonusProf INTEGER NOT NULL,
  BonusSpec INTEGER NOT NULL,
  BonusRace INTEGER NOT NULL,
  BonusItem INTEGER NOT NULL,
  RankCost TEXT NOT NULL,
  RanksCurrent INTEGER NOT NULL,
  HalfRank BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Characters_Skills_IDCharacter ON Characters_Skills (IDCharacter, IDSkill);

-- What a character gained beyond its figures, in the order gained: the talents and flaws it took,
-- money and special items with where they came from (Package empty for a background option, else
-- the training package, and the level it was bought at). Files of older versions get these
-- tables from the program, their characters with none.
CREATE TABLE IF NOT EXISTS Characters_Traits (
  IDCharacter INTEGER NOT NULL,
  Flaw BOOLEAN NOT NULL DEFAULT 0,
  Name TEXT NOT NULL DEFAULT '',
  Degree TEXT NOT NULL DEFAULT '',
  Effect TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS Characters_Traits_IDCharacter ON Characters_Traits (IDCharacter);

CREATE TABLE IF NOT EXISTS Characters_Money (
  IDCharacter INTEGER NOT NULL,
  Amount INTEGER NOT NULL DEFAULT 0,
  Unit TEXT NOT NULL DEFAULT '',
  Package TEXT NOT NULL DEFAULT '',
  Level INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Characters_Money_IDCharacter ON Characters_Money (IDCharacter);

CREATE TABLE IF NOT EXISTS Characters_Items (
  IDCharacter INTEGER NOT NULL,
  Description TEXT NOT NULL DEFAULT '',
  Package TEXT NOT NULL DEFAULT '',
  Level INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Characters_Items_IDCharacter ON Characters_Items (IDCharacter);
