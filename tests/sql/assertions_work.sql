-- The assertion helpers themselves: a passing check is silent, a failing one raises.
SELECT test.assert_eq(1 + 1, 2, 'sum');
SELECT test.assert_true(true, 'true');
SELECT test.assert_raises($q$SELECT test.assert_eq(1, 2, 'x')$q$, 'expected [2], got [1]', 'failing eq');
SELECT test.assert_raises($q$SELECT 1/0$q$, 'division by zero', 'division');
