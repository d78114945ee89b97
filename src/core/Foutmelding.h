#pragma once

#include <exception>
#include <functional>

// Runs an action of the user; when the database refuses a statement, the action stops and the
// user sees "De volgende fout is opgetreden: " with the engine's text (title "Fout").
// A stored number its field cannot hold stops it with "De waarde X in het veld F van tabel T is
// ongeldig." (same icon and title). Returns false when it stopped on an error.
bool MetFoutmelding(const std::function<void()>& actie);

void FoutMelden(const std::exception& fout);
