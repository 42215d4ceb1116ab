#!/usr/bin/env Rscript
# Makes the index file IG_SSN.ASC from the monthly mean sunspot numbers that
# R ships (datasets::sunspot.month, January 1749 to September 2013; data from
# WDC-SILSO, Royal Observatory of Belgium, Brussels).
#
#   R12(i) = (R(i-6)/2 + R(i-5) + ... + R(i+5) + R(i+6)/2) / 12
#
# is the 12-month running mean (13-month centred window, half weight at both
# ends), defined from July 1749 to March 2013. A solar cycle begins at the
# month of the smoothed minimum: a month whose R12 (before rounding) is the
# lowest within four years on either side (the first such month on a tie).
# The cycles are numbered as is customary, cycle 1 beginning in 1755.
#
# IG comes from R12 by the quadratic relation
#   IG = -12.349154 + (1.4683266 - 0.0026769089 R12) R12,
# floored at 0: the model's prediction treats a negative month as missing,
# and R12 below 8.5 (IG below 0) occurs at cycle minima, in particular at the
# start of the last cycle, whose first month must hold a value.
#
# Layout of a data line (both sections):
#   columns 1-4 year, 6-7 month in which a cycle begins (blank: none),
#   8-79 twelve F6.1 month values (blank: none), 80-83 cycle number.
# The sections start in 1750, the first year whose January has a value;
# the last line (2013) holds January to March.
#
# Usage: Rscript make_ig_ssn.R [output]   (default IG_SSN.ASC)

args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) >= 1) args[1] else "IG_SSN.ASC"

x <- as.numeric(datasets::sunspot.month)
start <- tsp(datasets::sunspot.month)[1]
stopifnot(start == 1749, length(x) == 3177)
n <- length(x)
year <- 1749 + (seq_len(n) - 1) %/% 12
month <- (seq_len(n) - 1) %% 12 + 1

# 12-month running mean, rounded to the file's one decimal
w <- c(0.5, rep(1, 11), 0.5) / 12
r12 <- rep(NA_real_, n)
for (i in 7:(n - 6)) r12[i] <- sum(w * x[(i - 6):(i + 6)])

# cycle minima: lowest smoothed value within +-48 months (first on a tie),
# found before rounding so that months of equal rounded value are told apart
half <- 48
is_min <- rep(FALSE, n)
for (i in which(!is.na(r12))) {
  lo <- max(1, i - half); hi <- min(n, i + half)
  win <- r12[lo:hi]
  if (r12[i] == min(win, na.rm = TRUE) && which(win == r12[i])[1] + lo - 1 == i) is_min[i] <- TRUE
}
r12 <- round(r12, 1)
mins <- which(is_min)
first <- which(year[mins] == 1755)
stopifnot(length(first) == 1)
mins <- mins[first:length(mins)]
cycle_of_min <- seq_along(mins)
cat("cycle minima (smoothed):\n")
print(data.frame(cycle = cycle_of_min, year = year[mins], month = month[mins], R12 = r12[mins]))

ig <- -12.349154 + (1.4683266 - 0.0026769089 * r12) * r12
ig <- round(pmax(ig, 0), 1)

# one data line per year from 1750 to the last year with a January value
years <- 1750:max(year[!is.na(r12) & month == 1])
line_for <- function(v, y) {
  start_month <- 0; cyc <- 0
  k <- which(year[mins] == y)
  if (length(k) > 1) stop("two cycle minima in ", y)
  if (length(k) == 1) start_month <- month[mins[k]]
  before <- which(mins <= (y - 1749) * 12 + 12)  # minima up to December of y
  if (length(before) > 0) cyc <- max(before)
  fields <- character(12)
  for (m in 1:12) {
    val <- v[(y - 1749) * 12 + m]
    fields[m] <- if (is.na(val)) "      " else sprintf("%6.1f", val)
  }
  # a blank month field ends the year: nothing may follow it
  blank <- which(fields == "      ")
  if (length(blank) > 0 && any(fields[min(blank):12] != "      ")) stop("gap in ", y)
  sprintf("%4d %2s%s%4d", y, if (start_month > 0) sprintf("%2d", start_month) else "  ",
          paste(fields, collapse = ""), cyc)
}

# Header lines: none may start with a digit (the reader takes such a line
# for data) and only the first 90 characters of a line count.
section <- function(v, what) {
  hdr <- c(what,
           sprintf("Monthly values 1750 to %d, made by tools/ig_ssn/make_ig_ssn.R", max(years)),
           "from R's datasets::sunspot.month (WDC-SILSO, Royal Observatory of Belgium).",
           "Columns: year 1-4, month in which a solar cycle begins 6-7 (smoothed minimum),",
           "January to December 8-79 (F6.1), cycle number 80-83.")
  stopifnot(all(nchar(hdr) <= 90), !grepl("^[0-9]", hdr))
  c(hdr, vapply(years, function(y) line_for(v, y), ""))
}

lines <- c(section(ig, "Section 1: IG index from the 12-month smoothed sunspot number, floored at 0"),
           section(r12, "Section 2: 12-month smoothed sunspot number R12"))
writeLines(lines, out)
cat("wrote", out, ":", length(lines), "lines\n")
