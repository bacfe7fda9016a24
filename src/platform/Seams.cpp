/*
 * Keeps the one set of replaceable parts, built at the first call.
 */
#include "platform/Seams.h"

TSeams& Seams() {
    static TSeams seams;
    return seams;
}
