// The current user's denials on a screen, as the suite's database answers them.
#pragma once

#include <QString>

namespace db { class Database; }

struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Names the screen to the session (the answers are per screen) and reads the three
// denials; each is true exactly when the database answers 1.
Permissoes LePermissoes(db::Database &db, const QString &tela);
