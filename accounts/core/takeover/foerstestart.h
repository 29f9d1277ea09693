// The first start of a user in this year's accounts module: what the user had set up in last
// year's module (print definitions, page header and footer texts, standard texts, work plans, the
// Zazizezoz flag and the settings stored under last year's key) comes over once.
#pragma once

class TPRKundeSession;

// Runs once per user: ProgramInfo "FirstStart" is written false before anything is taken over,
// so a take-over cut short is never tried again. Nothing comes over unless last year's accounts
// module has a key and the 2008 tax module's folder is there. Files already in this year's
// folders are left alone; a definition that cannot be read is skipped, one that cannot be
// written is reported by the writer, and a failed copy is passed over.
void TakeOverFromLastYear(TPRKundeSession& s);
