"""Reads a CSV file with Python's csv module and prints each row's fields joined
by tabs, one row a line."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as source:
    for row in csv.reader(source):
        print("\t".join(row))
