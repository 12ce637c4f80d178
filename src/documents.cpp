#include "documents.hpp"
