#include "host/os/exception.h"

CException::~CException() = default;
