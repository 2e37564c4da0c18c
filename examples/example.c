/*
 * Computes e^x for four doubles in one call, then prints the results and status.
 */
#include <qvxen.h>
#include <stdio.h>

int main(void) {
    const Real64f x[4] = {0.0, 1.0, -2.5, 1000.0};
    Real64f y[4];
    const Status status = qvxsExp_64f_A53(x, y, 4);
    for (int i = 0; i < 4; ++i) printf("exp(%g) = %.17g\n", x[i], y[i]);
    printf("status %d%s\n", status, status == StatusResultOverflow ? ": a result overflowed" : "");
    /* Warnings are positive, so the overflow at 1000 still exits with 0. */
    return status < 0;
}
