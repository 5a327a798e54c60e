#pragma once

class Workshop;

/// Merges each language's area files into one table. Two areas may hold the same key only with the same text.
void PackTranslations(Workshop& workshop);
