#pragma once

/// A space that a line may end at, and that is not counted when it does.
bool IsBreakingSpace(char32_t code);

/// Whether a new line may start at `next`. Western text breaks after spaces and hyphens; Japanese breaks between any
/// two characters, except before closing punctuation and small kana or after an opening bracket. An inline sprite
/// stays with what follows it, which is usually its amount.
bool MayBreakBetween(char32_t previous, char32_t next);
