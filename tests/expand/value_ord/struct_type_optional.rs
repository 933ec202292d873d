struct S<'a> {
    #[asn1(type = "PrintableString", optional = "true")]
    label: Option<&'a str>,
}
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::ValueOrd for S<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.label.as_ref().map(|field| ::quarn::asn1::PrintableStringRef::new(field)).transpose()?.quarn_cmp(&other.label.as_ref().map(|field| ::quarn::asn1::PrintableStringRef::new(field)).transpose()?)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
