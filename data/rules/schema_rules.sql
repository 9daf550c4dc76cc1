-- Rules tables. The builder drops and recreates these on every build; the rows come from
-- the files under data/rules/tables/, one file per table, named after it.
-- Declared types guide the builder: INTEGER and REAL are numbers, BOOLEAN is Yes/No, TEXT is text.

CREATE TABLE Races (
  IDRace INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Mod_AG INTEGER NOT NULL, Mod_CO INTEGER NOT NULL, Mod_ME INTEGER NOT NULL, Mod_RE INTEGER NOT NULL,
  Mod_SD INTEGER NOT NULL, Mod_EM INTEGER NOT NULL, Mod_IN INTEGER NOT NULL, Mod_PR INTEGER NOT NULL,
  Mod_QU INTEGER NOT NULL, Mod_ST INTEGER NOT NULL,
  RR_Mod_Essence INTEGER NOT NULL, RR_Mod_Channelling INTEGER NOT NULL, RR_Mod_Mentalism INTEGER NOT NULL,
  RR_Mod_Poison INTEGER NOT NULL, RR_Mod_Disease INTEGER NOT NULL,
  BG_Options INTEGER NOT NULL,
  Skill_Body_Dev TEXT NOT NULL,
  Skill_PP_Channeling TEXT NOT NULL, Skill_PP_Essence TEXT NOT NULL,
  Skill_PP_Mentalism TEXT NOT NULL, Skill_PP_Arcane TEXT NOT NULL,
  Hobby_Ranks INTEGER NOT NULL,
  Soul_Departure INTEGER NOT NULL,
  Recovery_Multiplier TEXT NOT NULL
);

CREATE TABLE Professions (
  IDProfession INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Prime_Stats INTEGER NOT NULL,
  Realm_Power INTEGER NOT NULL,
  Spell_User_Type INTEGER NOT NULL
);

CREATE TABLE Spell_Lists (
  IDSpell INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Realm INTEGER NOT NULL,
  Type INTEGER NOT NULL
);

CREATE TABLE Skill_Categories (
  IDSkillCat INTEGER PRIMARY KEY,
  Skill_Cat_Name_A TEXT NOT NULL,
  Skill_Cat_Name_B TEXT NOT NULL,
  AppStat1 INTEGER NOT NULL, AppStat2 INTEGER NOT NULL, AppStat3 INTEGER NOT NULL,
  Cat_Rank_Bonus TEXT NOT NULL,
  Skill_Rank_Bonus TEXT NOT NULL,
  Classification INTEGER NOT NULL
);

CREATE TABLE Skill_Costs (
  IDSkillCat INTEGER NOT NULL,
  IDProfession INTEGER NOT NULL,
  Cost TEXT NOT NULL,
  PRIMARY KEY (IDSkillCat, IDProfession)
);

CREATE TABLE Skill_Cat_Bonus_Race (
  IDSkillCat INTEGER NOT NULL,
  IDRace INTEGER NOT NULL,
  Bonus INTEGER NOT NULL,
  PRIMARY KEY (IDSkillCat, IDRace)
);

CREATE TABLE Skill_Cat_Bonus_Profession (
  IDSkillCat INTEGER NOT NULL,
  IDProfession INTEGER NOT NULL,
  Bonus INTEGER NOT NULL,
  PRIMARY KEY (IDSkillCat, IDProfession)
);

CREATE TABLE Skills (
  IDSkill INTEGER PRIMARY KEY,
  Skill_Category INTEGER NOT NULL,
  Skill_Name TEXT NOT NULL,
  Multiple BOOLEAN,
  Restricted BOOLEAN
);
CREATE INDEX Skills_Skill_Category ON Skills (Skill_Category);

CREATE TABLE Skill_Bonus_Profession (
  IDSkill INTEGER NOT NULL,
  IDProfession INTEGER NOT NULL,
  Bonus INTEGER NOT NULL,
  PRIMARY KEY (IDSkill, IDProfession)
);

CREATE TABLE Skill_Bonus_Race (
  IDSkill INTEGER NOT NULL,
  IDRace INTEGER NOT NULL,
  Bonus INTEGER NOT NULL,
  PRIMARY KEY (IDSkill, IDRace)
);

-- Tables read "in table order" keep their file order as rowid order.
CREATE TABLE Skill_Type_Race (
  IDRace INTEGER NOT NULL,
  IDSkill INTEGER NOT NULL,
  Type INTEGER NOT NULL,
  Modifier TEXT
);
CREATE INDEX Skill_Type_Race_IDRace ON Skill_Type_Race (IDRace);

CREATE TABLE Skill_Type_Profession (
  IDProfession INTEGER NOT NULL,
  IDSkill INTEGER NOT NULL,
  Type INTEGER NOT NULL,
  Modifier TEXT
);
CREATE INDEX Skill_Type_Profession_IDProfession ON Skill_Type_Profession (IDProfession);

CREATE TABLE Skill_Hobby_Race (
  IDRace INTEGER NOT NULL,
  IDSkill INTEGER NOT NULL,
  Qualifier TEXT
);
CREATE INDEX Skill_Hobby_Race_IDRace ON Skill_Hobby_Race (IDRace);

CREATE TABLE Language_Race (
  IDRace INTEGER NOT NULL,
  Modifier TEXT NOT NULL,
  Rank INTEGER NOT NULL,
  Time REAL NOT NULL
);
CREATE INDEX Language_Race_IDRace ON Language_Race (IDRace);

CREATE TABLE Adolescence_Ranks (
  IDRace INTEGER NOT NULL,
  IDSkillCat INTEGER NOT NULL,
  IDSkill INTEGER NOT NULL,
  Rank INTEGER NOT NULL
);
CREATE INDEX Adolescence_Ranks_IDRace ON Adolescence_Ranks (IDRace);

CREATE TABLE Training_Packages (
  IDPackage INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Time INTEGER NOT NULL,
  Money TEXT NOT NULL,
  StatGains TEXT NOT NULL,
  Vocation BOOLEAN NOT NULL
);

CREATE TABLE Training_Packages_Costs (
  IDProfession INTEGER NOT NULL,
  IDPackage INTEGER NOT NULL,
  Cost INTEGER NOT NULL,
  PRIMARY KEY (IDProfession, IDPackage)
);

CREATE TABLE Training_Packages_Bonus_Ranks (
  IDPackage INTEGER NOT NULL,
  SkillCategory BOOLEAN NOT NULL,
  IDRelevant INTEGER NOT NULL,
  BonusRanks INTEGER NOT NULL,
  NumSkillChoices INTEGER NOT NULL,
  NumSkillBonusRanks INTEGER NOT NULL
);
CREATE INDEX Training_Packages_Bonus_Ranks_IDPackage ON Training_Packages_Bonus_Ranks (IDPackage);

CREATE TABLE Training_Packages_Special (
  IDPackage INTEGER NOT NULL,
  ItemOrder INTEGER NOT NULL,
  Description TEXT NOT NULL,
  Chance INTEGER NOT NULL
);
CREATE INDEX Training_Packages_Special_IDPackage ON Training_Packages_Special (IDPackage);

-- Talents and flaws: Description says what one does at the table; the talents dialog shows it.
CREATE TABLE Talents (
  Type INTEGER NOT NULL,
  LowerBound INTEGER NOT NULL,
  UpperBound INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Description TEXT NOT NULL DEFAULT ''
);
CREATE INDEX Talents_Type ON Talents (Type);

CREATE TABLE Flaws (
  Type INTEGER NOT NULL,
  LowerBound INTEGER NOT NULL,
  UpperBound INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Description TEXT NOT NULL DEFAULT ''
);
CREATE INDEX Flaws_Type ON Flaws (Type);
