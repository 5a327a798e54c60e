#include "engine/core/event.h"

template class Callback<>;
template class Event<>;
