#pragma once

#include <exception>
#include <functional>

// Runs an action of the user; when the database refuses a statement, the action stops and the
// user sees "De volgende fout is opgetreden: " with the engine's text (title "Fout").
// A stored number its field cannot hold stops it with "De waarde X in het veld F van tabel T is
// ongeldig." (same icon and title). A lock of another program that outlasted the connection's wait
// stops it with "De database is op dit moment in gebruik door een ander programma. Probeer het
// straks opnieuw." (a warning, title "Fout"). Returns false when it stopped on an error.
bool MetFoutmelding(const std::function<void()>& actie);

void FoutMelden(const std::exception& fout);
