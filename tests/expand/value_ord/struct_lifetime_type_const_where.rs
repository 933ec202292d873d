struct V<'a, T: Clone, const N: usize> where T: Copy { x: T }
// ---- expands to ----
#[automatically_derived]
impl<'a, T: Clone, const N: usize> ::quarn::ValueOrd for V<'a, T, N> where T: Copy {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.x.quarn_cmp(&other.x)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
